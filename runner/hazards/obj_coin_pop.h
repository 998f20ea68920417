#pragma once
// What a picked-up coin turns into: its creation adds the coin, and it bursts over the coin
// counter of the HUD. Being no coin, it can never be picked up again.

#include "runner/world/obj_move.h"

namespace runner {

// Both pops play their burst at this rate, frames per frame.
inline constexpr double kPopSpeed = 0.5;
// Overlay geometry of the bursts: the HUD draws at four times the art's size, and the
// bursts stand over the first glyph of the counters.
inline constexpr double kPopScale = 4;
inline constexpr double kPopY = 27;              // px from the overlay's top
inline constexpr double kCoinPopFromRight = 28;  // px beyond the width of the count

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
