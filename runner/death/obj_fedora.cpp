#include "runner/death/obj_fedora.h"

#include "engine/core/room.h"
#include "runner/death/obj_player_ghost.h"

namespace runner {

namespace {
constexpr double kAboveGhost = 30;  // px: the hat sits on the ghost's head
}

void obj_fedora::on_create() {
  start_accessory(*this, *this, "s_fedora");
}

void obj_fedora::on_step() {
  if (a == 0) {
    y += kAccessoryFall;
    swing(*this);
    x = ox + b;
    image_angle = b;
    return;
  }
  if (const obj_player_ghost* ghost = ghost_of(*this)) {
    x += (ox - x) * kAccessoryEase;
    image_angle += (0 - image_angle) * kAccessoryEase;
    y = ghost->y - kAboveGhost;
  }
}

void obj_fedora::on_collision(engine::Instance& other) {
  if (other.is_a<obj_player_ghost>()) a = 1;
}

void obj_fedora::on_outside_view(int view) {
  if (view == 1) room().destroy(*this);
}

}  // namespace runner
