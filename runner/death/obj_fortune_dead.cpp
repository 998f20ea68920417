#include "runner/death/obj_fortune_dead.h"

#include "engine/core/room.h"
#include "runner/death/obj_forture.h"
#include "runner/game.h"
#include "runner/obj_game.h"
#include "runner/obj_player_die.h"
#include "runner/terrain/obj_tile_link.h"

namespace runner {

namespace {
constexpr int kOtherHalf = 1;  // the body shows frame 0
}

void obj_fortune_dead::on_create() {
  engine::Room& r = room();
  init_player(*this);
  sprite_index = character_sprite(r, "fortune", true);
  image_index = kOtherHalf;
  image_speed = 0;
  // The same shape as the body, so both halves come to rest alike.
  mask_index = sprite(r, "s_zorbel_dead");
  image_yscale = kPlayerScale;
  depth = kCookieHalfDepth;
  g = 1;
}

void obj_fortune_dead::on_step() {
  engine::Room& r = room();
  const auto tile_link = engine::type_id<obj_tile_link>();
  const FallPace pace = fall_pace(r);
  grav = pace.gravity;
  const bool right = death_direction(r) == 1;
  image_xscale = right ? kPlayerScale : -kPlayerScale;
  const double target = right ? -kLyingAngle : kLyingAngle;
  image_angle += (target - image_angle) / pace.turn_divisor;
  if (vsp < kMaxFall) vsp += grav;
  if (r.place_meeting(*this, x, y + vsp, tile_link)) {
    for (int n = 0; n < kMaxStepDown && !r.place_meeting(*this, x, y + 1, tile_link); ++n) y += 1;
    vsp = 0;
  }
  if (g == 1 && vsp == 0 && r.place_meeting(*this, x, y + kPaperProbe, tile_link)) {
    const obj_game* ctl = controller(r);
    if (ctl && ctl->run.distance < ctl->run.hi_score) {
      r.create<obj_forture>(0, 0);
      g = 0;
    }
  }
  y += vsp;
}

// A half with nothing below it falls on out of sight and is not needed any more.
void obj_fortune_dead::on_outside_room() {
  room().destroy(*this);
}

}  // namespace runner
