#pragma once
// The popper class: a spring that pops out when the runner comes near, stays out a while
// and draws back, armed again at once. Touching a popper in any state costs the life. This
// one stands on a floor; its members are turned to face away from their solid.

#include "runner/world/obj_link.h"

namespace runner {

class obj_popper : public obj_link {
 public:
  static constexpr std::string_view kTypeName = "obj_popper";
  using Parent = obj_link;

  static constexpr double kReach = 160;      // px either way: a runner this near sets it off
  static constexpr double kPopSpeed = 0.25;  // frames per frame, out and (negated) back
  static constexpr int kFirstHold = 100;     // frames out the first time
  static constexpr int kLaterHold = 20;      // frames out every later time
  static constexpr double kFlashStep = 0.5;  // warning-flash frames per frame
  static constexpr double kFlashFrames = 8;  // the flash's last frame
  static constexpr double kDotAtX = -127;    // px: at or left of this it shrinks to the dot
  static constexpr double kFrameIn = 0;
  static constexpr double kFrameOut = 2;

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw(engine::Canvas& canvas) override;

  int a = 1;  // armed (1) or out (0)
  int b = kFirstHold;
  double f = 0;  // frame of the warning flash
  int p = 0;     // the flash is running
};

}  // namespace runner
