/*
 * Each call makes a new call log and a new set of fakes, so nothing scripted or recorded in one
 * set shows in another.
 */
#include "services/fake_services.h"

#include <memory>
#include <utility>

namespace services {

FakeServices make_fake_services() {
  Services s;
  s.calls = std::make_unique<CallLog>();
  CallLog& calls = *s.calls;
  auto& video = install<FakeVideo>(s.video, calls);
  auto& achievements = install<FakeAchievements>(s.achievements, calls);
  auto& notifications = install<FakeNotifications>(s.notifications, calls);
  auto& share = install<FakeShare>(s.share, calls);
  auto& links = install<FakeLinks>(s.links, calls);
  auto& dialog = install<FakeDialog>(s.dialog, calls);
  auto& haptics = install<FakeHaptics>(s.haptics);
  auto& platform = install<FakePlatform>(s.platform, calls);
  // Braces initialise left to right, so s is already moved from when the references bind; they
  // name the heap objects, not s.
  return FakeServices{std::move(s), video,  achievements, notifications, share,
                      links,        dialog, haptics,      platform};
}

}  // namespace services
