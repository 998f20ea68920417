/*
 * Parks a fork left of the view and eases it toward the left edge, at the runner's height, while
 * the single runner is near that edge.
 */
#include "runner/obj_fork.h"

#include "runner/game.h"
#include "runner/obj_player.h"

namespace runner {

void obj_fork::on_create() {
  sprite_index = sprite(room(), "s_fork");
  image_xscale = image_yscale = 4;
  x = room().view(1).x - kForkStart;
  depth = -20;
}

void obj_fork::on_step() {
  if (room().count<obj_player>() != 1) return;
  const obj_player* p = runner_of(room());
  const double left = room().view(1).x;
  if (p->x < left + kForkReach) {
    x += (left - x) * kForkEase;
    y = p->y;
  }
}

}  // namespace runner
