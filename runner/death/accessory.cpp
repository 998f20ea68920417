/*
 * Gives falling accessories their shared behaviour: set-up, a swinging fall, and a ride above the
 * ghost. A derived object calls `start` once, then picks a movement each step from `a`, which the
 * collision handler sets to 1.
 */
#include "runner/death/accessory.h"

#include "engine/core/room.h"
#include "runner/death/obj_player_ghost.h"
#include "runner/game.h"
#include "runner/obj_player.h"

namespace runner {

void swing(Accessory& s) {
  if (s.c == 0) {
    s.b += 1;
    if (s.b >= kSwingAmplitude) s.c = 1;
  } else if (s.b > -kSwingAmplitude) {
    s.b -= 1;
  } else {
    s.c = 0;
  }
}

obj_player_ghost* ghost_of(const engine::Instance& self) {
  return self.room().first<obj_player_ghost>();
}

void obj_accessory::start(const char* sprite_name) {
  sprite_index = sprite(room(), sprite_name);
  image_xscale = image_yscale = kPlayerScale;
  image_speed = 0;
  depth = kAccessoryDepth;
  // Resets the swing state and leaves the instance's own fields alone. `ox` has to be stored after
  // this, because the reset puts it back to 0.
  static_cast<Accessory&>(*this) = Accessory{};
  ox = x;
}

void obj_accessory::fall_swinging() {
  y += kAccessoryFall;
  swing(*this);
  x = ox + b;
  image_angle = b;
}

void obj_accessory::ride_above(const obj_player_ghost& ghost, double lift) {
  // Sideways gap and tilt shrink by a tenth per frame, so a tilt of 10 becomes 9, then 8.1. Height
  // is not eased.
  x += (ox - x) * kAccessoryEase;
  image_angle += (0 - image_angle) * kAccessoryEase;
  y = ghost.y - lift;
}

void obj_accessory::on_collision(engine::Instance& other) {
  if (other.is_a<obj_player_ghost>()) a = 1;
}

void obj_accessory::on_outside_view(int view) {
  if (view == 1) room().destroy(*this);
}

}  // namespace runner
