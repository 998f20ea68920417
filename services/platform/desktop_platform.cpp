/*
 * Chooses the system when compiling; a build for neither Windows nor Apple reports
 * `linux_desktop`.
 */
#include "services/platform/desktop_platform.h"

namespace services {

OsType DesktopPlatform::os_type() const {
#if defined(_WIN32)
  return OsType::windows;
#elif defined(__APPLE__)
  return OsType::macos;
#else
  return OsType::linux_desktop;
#endif
}

}  // namespace services
