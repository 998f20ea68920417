/*
 * Creates the call log first, then the desktop services, and returns the set that owns them with
 * references to the same objects by their desktop types.
 */
#include "services/desktop_services.h"

#include <memory>
#include <utility>

namespace services {

DesktopServices make_desktop_services(const std::filesystem::path& workdir, bool online, bool headless) {
  Services s;
  s.calls = std::make_unique<CallLog>();
  // Achievements and dialog keep this reference for life, so the log must exist before them and
  // stay at one heap address when s is moved out.
  CallLog& calls = *s.calls;
  auto& video = install<DesktopVideo>(s.video, calls);
  auto& achievements = install<DesktopAchievements>(s.achievements, calls, workdir);
  auto& notifications = install<DesktopNotifications>(s.notifications, calls, workdir);
  auto& share = install<DesktopShare>(s.share, calls, workdir);
  auto& links = install<DesktopLinks>(s.links, calls, headless);
  auto& dialog = install<DesktopDialog>(s.dialog, calls);
  auto& haptics = install<DesktopHaptics>(s.haptics);
  auto& platform = install<DesktopPlatform>(s.platform, calls, online);
  return DesktopServices{std::move(s), video,  achievements, notifications, share,
                         links,        dialog, haptics,      platform};
}

}  // namespace services
