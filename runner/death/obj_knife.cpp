#include "runner/death/obj_knife.h"

#include "engine/core/room.h"
#include "runner/death/obj_player_ghost.h"

namespace runner {

namespace {
constexpr double kTurn = 2;          // degrees per falling frame
constexpr double kBesideGhost = 16;  // px left of the ghost, in its hand
}  // namespace

void obj_knife::on_create() {
  start("s_knife");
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

}  // namespace runner
