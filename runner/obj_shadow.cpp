#include "runner/obj_shadow.h"

#include "runner/game.h"
#include "runner/obj_player.h"

namespace runner {

namespace {
constexpr double kPuffAnimation = 0.5;
constexpr double kWallJumpTurn = 90;
}  // namespace

void obj_shadow::on_create() {
  obj_move::on_create();
  sprite_index = sprite(room(), "s_shadow");
  image_speed = kPuffAnimation;
  depth = -5;
  const obj_player* p = runner_of(room());
  if (!p) return;
  if (p->wall && p->in_air) {
    // Off a wall: the puff lies against the wall, facing the new direction.
    image_angle = kWallJumpTurn;
    if (p->run_direction == 1) image_yscale = -kPieceScale;
  } else if (p->run_direction == -1) {
    image_xscale = -kPieceScale;
  }
}

void obj_shadow::on_animation_end() {
  room().destroy(*this);
}

}  // namespace runner
