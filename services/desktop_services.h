#pragma once
// The desktop stand-ins of every outside service, for the app.

#include <filesystem>

#include "services/achievements/desktop_achievements.h"
#include "services/dialog/desktop_dialog.h"
#include "services/haptics/desktop_haptics.h"
#include "services/links/desktop_links.h"
#include "services/notifications/desktop_notifications.h"
#include "services/platform/desktop_platform.h"
#include "services/services.h"
#include "services/share/desktop_share.h"
#include "services/video/desktop_video.h"

namespace services {

// The services as `services` holds them, by their desktop types. Moving it keeps the
// references valid: the services live on the heap.
struct DesktopServices {
  Services services;
  DesktopVideo& video;
  DesktopAchievements& achievements;
  DesktopNotifications& notifications;
  DesktopShare& share;
  DesktopLinks& links;
  DesktopDialog& dialog;
  DesktopHaptics& haptics;
  DesktopPlatform& platform;
};

// The stand-ins keep their files in `workdir` (beside the save files); `online` makes the
// network reachable; `headless` keeps links from opening a browser.
DesktopServices make_desktop_services(const std::filesystem::path& workdir, bool online, bool headless);

}  // namespace services
