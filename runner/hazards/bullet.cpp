/*
 * Sets up a bullet from its traits, sends it off in a straight line, and ends it on terrain or
 * outside the room.
 */
#include "runner/hazards/bullet.h"

#include "engine/core/room.h"
#include "runner/game.h"
#include "runner/hazards/hazard_art.h"
#include "runner/hazards/obj_explosion.h"
#include "runner/init_audio.h"
#include "runner/obj_game.h"

namespace runner {

void bullet::on_create() {
  obj_link::on_create();
  hazard_art::set_sprite(*this, traits_.look);
  // Turns the picture only; the flight path comes from the direction given to `set_motion` below.
  image_xscale = traits_.xscale;
  image_speed = 0;
  depth = hazard_art::kBulletDepth;
  if (obj_game* g = controller(room())) play_slot(*g, sound_shot);
  set_motion(traits_.direction, kSpeed);
}

// Only solid terrain raises this event (the bullets' collision class).
void bullet::on_collision(engine::Instance& /*solid*/) {
  engine::Room& r = room();
  // Made first, while the bullet's position is still at hand.
  r.create<obj_explosion>(x, y);
  r.destroy(*this);
}

void bullet::on_outside_room() {
  room().destroy(*this);
}

}  // namespace runner
