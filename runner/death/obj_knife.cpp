#include "runner/death/obj_knife.h"

#include "engine/core/room.h"
#include "runner/death/obj_player_ghost.h"

namespace runner {

namespace {
constexpr double kTurn = 2;          // degrees per falling frame
constexpr double kBesideGhost = 16;  // px left of the ghost, in its hand
}  // namespace

void obj_knife::on_create() {
  start_accessory(*this, *this, "s_knife");
}

void obj_knife::on_step() {
  if (a == 0) {
    y += kAccessoryFall;
    image_angle += kTurn;
    return;
  }
  const obj_player_ghost* ghost = ghost_of(*this);
  if (!ghost) {
    room().destroy(*this);
    return;
  }
  image_angle += (0 - image_angle) * kAccessoryEase;
  x = ghost->x - kBesideGhost;
  y = ghost->y;
}

void obj_knife::on_collision(engine::Instance& other) {
  if (other.is_a<obj_player_ghost>()) a = 1;
}

void obj_knife::on_outside_view(int view) {
  if (view == 1) room().destroy(*this);
}

}  // namespace runner
