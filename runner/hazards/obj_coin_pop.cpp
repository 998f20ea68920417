/*
 * Adds one coin to the room's score at creation, then plays the burst in the overlay and destroys
 * itself at the animation's end.
 */
#include "runner/hazards/obj_coin_pop.h"

#include <cmath>
#include <string>

#include "engine/core/room.h"
#include "runner/game.h"
#include "runner/hazards/hazard_art.h"
#include "runner/obj_game.h"

namespace runner {

double coin_pop_x(const engine::Room& room, double coins) {
  const obj_game* g = controller(room);
  const std::string count = std::to_string(std::llround(coins));
  // Without a controller the width counts as 0. A count 20 px wide in the font takes 80 px at
  // scale 4, so x lies 80 + 28 = 108 px from the right edge.
  const double count_w = g ? g->fonts.font_big.width(count) * kPopScale : 0;
  return room.gui_width() - (count_w + kCoinPopFromRight);
}

void obj_coin_pop::on_create() {
  Parent::on_create();
  engine::Room& r = room();
  r.set_score(r.score() + 1);
  hazard_art::set_sprite(*this, hazard_art::kPop);
  image_index = 0;
  image_speed = kPopSpeed;
}

void obj_coin_pop::on_animation_end() {
  room().destroy(*this);
}

void obj_coin_pop::on_draw_gui(engine::Canvas& canvas) {
  const engine::Sprite* pop = hazard_art::find(*this, hazard_art::kPop);
  if (!pop || pop->frame_count() == 0) return;
  const int frame = static_cast<int>(std::floor(image_index)) % pop->frame_count();
  canvas.draw_sprite(*pop, frame, coin_pop_x(room(), room().score()), kPopY, kPopScale, kPopScale);
}

}  // namespace runner
