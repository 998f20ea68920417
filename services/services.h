#pragma once
// Every outside service the game uses, built together (desktop_services.h for the app,
// fake_services.h for the tests). The game reaches them through `Services`, which knows
// only the interfaces; the app and the tests keep typed views beside it to set up and
// inspect their back ends.

#include <memory>
#include <utility>

#include "services/achievements/achievements.h"
#include "services/call_log.h"
#include "services/dialog/dialog.h"
#include "services/haptics/haptics.h"
#include "services/links/links.h"
#include "services/notifications/notifications.h"
#include "services/platform/platform.h"
#include "services/share/share.h"
#include "services/video/video.h"

namespace services {

struct Services {
  // First, so it is destroyed last: every service below records into it.
  std::unique_ptr<CallLog> calls;
  std::unique_ptr<Video> video;
  std::unique_ptr<Achievements> achievements;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<Share> share;
  std::unique_ptr<Links> links;
  std::unique_ptr<Dialog> dialog;
  std::unique_ptr<Haptics> haptics;
  std::unique_ptr<Platform> platform;
};

// Puts a new T into one of the slots above and returns it by its own type, for the typed
// view that sets it up and inspects it.
template <class T, class Base, class... Args>
T& install(std::unique_ptr<Base>& slot, Args&&... args) {
  auto made = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *made;
  slot = std::move(made);
  return ref;
}

}  // namespace services
