/*
 * Plays the burst at a fixed place in the overlay and destroys itself at the animation's end,
 * leaving the score alone.
 */
#include "runner/hazards/obj_start_pop.h"

#include <cmath>

#include "engine/core/room.h"
#include "runner/hazards/hazard_art.h"
#include "runner/hazards/obj_coin_pop.h"

namespace runner {

void obj_start_pop::on_create() {
  Parent::on_create();
  hazard_art::set_sprite(*this, kPopSprite);
  image_index = 0;
  image_speed = kPopSpeed;
}

void obj_start_pop::on_animation_end() {
  room().destroy(*this);
}

void obj_start_pop::on_draw_gui(engine::Canvas& canvas) {
  const engine::Sprite* pop = hazard_art::find(*this, kPopSprite);
  if (!pop || pop->frame_count() == 0) return;
  // The remainder keeps the frame in range; the return above also rules out dividing by a count of
  // 0.
  const int frame = static_cast<int>(std::floor(image_index)) % pop->frame_count();
  canvas.draw_sprite(*pop, frame, kBestPopX, kPopY, kPopScale, kPopScale);
}

}  // namespace runner
