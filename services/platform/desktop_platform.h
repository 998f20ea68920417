#pragma once
// The desktop never pretends to be online: the network counts as reachable only when the
// local stand-ins are switched online. The display is the window, portrait while it is
// taller than wide; nothing pauses the app unless the app says so; the orientation lock is
// only remembered (a window does not turn).

#include "services/platform/platform.h"

namespace services {

class DesktopPlatform final : public Platform {
 public:
  static constexpr int kDefaultDisplayWidth = 540;
  static constexpr int kDefaultDisplayHeight = 960;

  DesktopPlatform(CallLog& calls, bool online) : Platform(calls), online_(online) {}

  bool reachable() const override { return online_; }
  OsType os_type() const override;
  bool paused() const override { return paused_; }
  Orientation orientation() const override {
    return display_height_ > display_width_ ? Orientation::portrait : Orientation::landscape;
  }
  bool orientation_locked() const override { return locked_; }

  // Set by the app.
  void set_online(bool online) { online_ = online; }
  void set_paused(bool paused) { paused_ = paused; }
  void set_display_size(int width, int height) {
    display_width_ = width;
    display_height_ = height;
  }

 private:
  void do_set_orientation_lock(bool locked) override { locked_ = locked; }

  bool online_;
  bool paused_ = false;
  bool locked_ = false;
  int display_width_ = kDefaultDisplayWidth;
  int display_height_ = kDefaultDisplayHeight;
};

}  // namespace services
