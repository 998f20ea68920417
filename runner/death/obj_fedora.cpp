#include "runner/death/obj_fedora.h"

#include "engine/core/room.h"
#include "runner/death/obj_player_ghost.h"

namespace runner {

namespace {
constexpr double kAboveGhost = 30;  // px: the hat sits on the ghost's head
}

void obj_fedora::on_create() {
  start("s_fedora");
}

void obj_fedora::on_step() {
  if (a == 0) {
    fall_swinging();
    return;
  }
  if (const obj_player_ghost* ghost = ghost_of(*this)) {
    ride_above(*ghost, kAboveGhost);
  }
}

}  // namespace runner
