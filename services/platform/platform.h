#pragma once
// What the game asks of the operating system itself: whether the network can be reached,
// which kind of device it runs on, whether the system has paused the app, which way the
// display is turned, and locking the display's orientation.

#include "services/call_log.h"

namespace services {

// "linux" alone is a macro in GNU mode, hence the longer name.
enum class OsType { windows, macos, linux_desktop, android, ios };

// The game's platform groups, its `os` value: every desktop is one group.
enum OsGroup : int { kOsDesktop = 0, kOsAndroid = 1, kOsIos = 2 };

constexpr OsGroup os_group(OsType type) {
  switch (type) {
    case OsType::android:
      return kOsAndroid;
    case OsType::ios:
      return kOsIos;
    case OsType::windows:
    case OsType::macos:
    case OsType::linux_desktop:
      break;
  }
  return kOsDesktop;
}

// The display orientation as the system reports it.
enum class Orientation { landscape, portrait, landscape_flipped, portrait_flipped };

constexpr bool is_portrait(Orientation o) {
  return o == Orientation::portrait || o == Orientation::portrait_flipped;
}

class Platform {
 public:
  explicit Platform(CallLog& calls) : calls_(calls) {}
  virtual ~Platform() = default;
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  virtual bool reachable() const = 0;
  virtual OsType os_type() const = 0;
  OsGroup os_group() const { return services::os_group(os_type()); }
  // True while the system holds the app in the background.
  virtual bool paused() const = 0;
  virtual Orientation orientation() const = 0;

  // Locks the display in the orientation it shows now, or frees it.
  void set_orientation_lock(bool locked) {
    calls_.record("orientation_lock", locked ? 1 : 0);
    do_set_orientation_lock(locked);
  }
  virtual bool orientation_locked() const = 0;

 private:
  virtual void do_set_orientation_lock(bool locked) = 0;

  CallLog& calls_;
};

}  // namespace services
