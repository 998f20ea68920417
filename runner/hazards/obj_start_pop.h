#pragma once
// What the best-distance banner turns into when the runner dies: a burst over the distance
// counter of the HUD.

#include "runner/hud_pop.h"
#include "runner/world/obj_move.h"

namespace runner {

class obj_start_pop : public obj_move {
 public:
  static constexpr std::string_view kTypeName = "obj_start_pop";
  using Parent = obj_move;

  void on_create() override;
  void on_animation_end() override;
  void on_draw_gui(engine::Canvas& canvas) override;
};

}  // namespace runner
