/*
 * Sets up a leaper and supplies the moves its kinds call from on_step: brake on the way up,
 * speed_up on the way down, top_within to decide where to turn, and leave_at_edge last, since it
 * may destroy the instance. They share up, spd and the latches a_p and a_w, which the kinds set
 * again on landing.
 */
#include "runner/hazards/leaper.h"

#include "engine/core/room.h"
#include "runner/game.h"
#include "runner/hazards/hazard_art.h"
#include "runner/hazards/obj_reflect.h"
#include "runner/init_audio.h"
#include "runner/obj_game.h"
#include "runner/terrain/obj_lava.h"
#include "runner/terrain/obj_lava2.h"
#include "runner/terrain/obj_solid_link.h"
#include "runner/terrain/obj_water.h"
#include "runner/terrain/obj_water2.h"

namespace runner {

void leaper::on_create() {
  obj_link::on_create();
  engine::Room& r = room();
  hazard_art::set_sprite(*this, hazard_art::kFish);
  image_speed = kSwimSpeed;
  depth = hazard_art::kLeaperDepth;
  start_y = y;
  up = 1;
  spd = o_spd = kFullSpeed;
  a_p = 1;
  a_w = 1;
  shoot = 0;
  // The pool's surface stands beside it, in the column it came from.
  if (r.place_meeting(*this, x - kPoolProbe, y, engine::type_id<obj_lava>())) {
    // Lava is tested first, so it wins if both are met; with neither, the fish look stays and no
    // surface is made.
    hazard_art::set_sprite(*this, fire_look_);
    r.create<obj_lava2>(x, y);
  } else if (r.place_meeting(*this, x - kPoolProbe, y, engine::type_id<obj_water>())) {
    r.create<obj_water2>(x, y);
  }
}

void leaper::on_collision(engine::Instance& /*surface*/) {
  // Only a falling leaper splashes, and clearing a_w keeps the rest of that fall silent.
  if (up != 0 || a_w != 1) return;
  if (obj_game* g = controller(room())) play_slot(*g, sound_splash);
  a_w = 0;
}

bool leaper::top_within(double distance) const {
  const engine::Room& r = room();
  return r.place_meeting(*this, x, y - distance, engine::type_id<obj_reflect>()) ||
         r.place_meeting(*this, x, y - distance, engine::type_id<obj_solid_link>());
}

// The look-ahead shrinks with the speed: 48 px at 6, then 40 px at 5. Five cuts, from 6 to 1, turn
// it 5 x 18 = 90 degrees; speed_up adds the other 90.
void leaper::brake() {
  if (top_within(kBrakeLook * spd) && spd > kSlowest) {
    spd -= 1;
    image_angle += kTurn;
  }
}

void leaper::speed_up() {
  if (spd < o_spd) {
    spd += 1;
    image_angle += kTurn;
  }
}

void leaper::play_leap_sound() {
  if (a_p != 1) return;
  if (obj_game* g = controller(room())) play_slot(*g, sound_leap);
  a_p = 0;
}

bool leaper::leave_at_edge() {
  if (x > kRemoveAtX) return false;
  room().destroy(*this);
  return true;
}

}  // namespace runner
