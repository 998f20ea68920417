#pragma once
// Scriptable fakes of every outside service, for the tests.

#include "services/achievements/fake_achievements.h"
#include "services/dialog/fake_dialog.h"
#include "services/haptics/fake_haptics.h"
#include "services/links/fake_links.h"
#include "services/notifications/fake_notifications.h"
#include "services/platform/fake_platform.h"
#include "services/services.h"
#include "services/share/fake_share.h"
#include "services/video/fake_video.h"

namespace services {

// The services as `services` holds them, by their fake types; moving it keeps the
// references valid.
struct FakeServices {
  Services services;
  FakeVideo& video;
  FakeAchievements& achievements;
  FakeNotifications& notifications;
  FakeShare& share;
  FakeLinks& links;
  FakeDialog& dialog;
  FakeHaptics& haptics;
  FakePlatform& platform;
};

FakeServices make_fake_services();

}  // namespace services
