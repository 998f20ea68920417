#pragma once
// The platform for tests: every answer is set by the test. It starts as an offline
// desktop in portrait, running and unlocked.

#include "services/platform/platform.h"

namespace services {

class FakePlatform final : public Platform {
 public:
  using Platform::Platform;

  bool reachable() const override { return reachable_; }
  OsType os_type() const override { return os_type_; }
  bool paused() const override { return paused_; }
  Orientation orientation() const override { return orientation_; }
  bool orientation_locked() const override { return locked_; }

  void set_reachable(bool reachable) { reachable_ = reachable; }
  void set_os_type(OsType type) { os_type_ = type; }
  void set_paused(bool paused) { paused_ = paused; }
  void set_orientation(Orientation o) { orientation_ = o; }

 private:
  void do_set_orientation_lock(bool locked) override { locked_ = locked; }

  bool reachable_ = false;
  OsType os_type_ = OsType::linux_desktop;
  bool paused_ = false;
  Orientation orientation_ = Orientation::portrait;
  bool locked_ = false;
};

}  // namespace services
