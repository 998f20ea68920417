#pragma once
// The explosion of a bullet on terrain, and of a mine or bullet at the runner: it shakes the
// phone and the camera and destroys every hazard within its reach.

#include "runner/world/obj_move.h"

namespace runner {

class obj_explosion : public obj_move {
 public:
  static constexpr std::string_view kTypeName = "obj_explosion";
  using Parent = obj_move;

  static constexpr int kHaptic = 73;
  static constexpr double kBurstSpeed = 0.25;  // frames per frame
  static constexpr double kReach = 128;        // px, a circle, its edge included
  static constexpr double kJolt = 15;          // px: the camera moves by [-15, 15) per axis

  void on_create() override;
  void on_animation_end() override;
};

}  // namespace runner
