/*
 * Moves the moustache: it swings down until `a` becomes 1, then follows the ghost.
 */
#include "runner/death/obj_stash.h"

#include "engine/core/room.h"
#include "runner/death/obj_player_ghost.h"

namespace runner {

namespace {
constexpr double kAboveGhost = 6;  // px: under the ghost's eyes
}

void obj_stash::on_create() {
  start("s_stash");
}

void obj_stash::on_step() {
  if (a == 0) {
    fall_swinging();
    return;
  }
  const obj_player_ghost* ghost = ghost_of(*this);
  // Reached only while riding; a falling moustache does not need a ghost to exist.
  if (!ghost) {
    room().destroy(*this);
    return;
  }
  ride_above(*ghost, kAboveGhost);
}

}  // namespace runner
