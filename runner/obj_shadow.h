#pragma once
// The jump puff, left where a jump began and scrolling with the world.

#include "runner/world/obj_move.h"

namespace runner {

class obj_shadow : public obj_move {
 public:
  static constexpr std::string_view kTypeName = "obj_shadow";
  using Parent = obj_move;
  void on_create() override;
  void on_animation_end() override;
};

}  // namespace runner
