#pragma once
// The floating mine. Touching it makes an explosion at the runner. Near the left edge it
// collides through the dot only, but it always looks like a mine.

#include "runner/world/obj_link.h"

namespace runner {

class obj_floater : public obj_link {
 public:
  static constexpr std::string_view kTypeName = "obj_floater";
  using Parent = obj_link;

  static constexpr double kBobSpeed = 0.05;  // frames per frame
  static constexpr double kDotBelowX = 2;    // px: left of this it shrinks to the dot

  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& canvas) override;
};

}  // namespace runner
