#include "runner/death/obj_stash.h"

#include "engine/core/room.h"
#include "runner/death/obj_player_ghost.h"

namespace runner {

namespace {
constexpr double kAboveGhost = 6;  // px: under the ghost's eyes
}

void obj_stash::on_create() {
  start_accessory(*this, *this, "s_stash");
}

void obj_stash::on_step() {
  if (a == 0) {
    y += kAccessoryFall;
    swing(*this);
    x = ox + b;
    image_angle = b;
    return;
  }
  const obj_player_ghost* ghost = ghost_of(*this);
  if (!ghost) {
    room().destroy(*this);
    return;
  }
  x += (ox - x) * kAccessoryEase;
  image_angle += (0 - image_angle) * kAccessoryEase;
  y = ghost->y - kAboveGhost;
}

void obj_stash::on_collision(engine::Instance& other) {
  if (other.is_a<obj_player_ghost>()) a = 1;
}

void obj_stash::on_outside_view(int view) {
  if (view == 1) room().destroy(*this);
}

}  // namespace runner
