#pragma once
// What a picked-up coin turns into: its creation adds the coin, and it bursts over the coin
// counter of the HUD. Being no coin, it can never be picked up again.

#include "runner/hud_pop.h"
#include "runner/world/obj_move.h"

namespace runner {

class obj_coin_pop : public obj_move {
 public:
  static constexpr std::string_view kTypeName = "obj_coin_pop";
  using Parent = obj_move;

  void on_create() override;
  void on_animation_end() override;
  void on_draw_gui(engine::Canvas& canvas) override;
};

// The overlay x of the coin pop for a coin count: it follows the count's width, so the
// burst stays over the counter's coin glyph as the count grows a digit.
double coin_pop_x(const engine::Room& room, double coins);

}  // namespace runner
