#include "frontend/picker/obj_swipe_item.h"

#include "frontend/picker/btn_cha_pick.h"
#include "runner/game.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"

namespace frontend {

namespace {
// In front of the idling world, behind the buttons.
constexpr int kItemDepth = -90;
}  // namespace

void obj_swipe_item::on_create() {
  depth = kItemDepth;
  image_speed = 0;
}

void obj_swipe_item::take_look() {
  const runner::obj_game* g = runner::controller(room());
  if (!g || c_id < 0 || c_id >= g->chars.c_length) return;
  sprite_index = runner::character_sprite(room(), g->chars.c[static_cast<std::size_t>(c_id)], false);
}

void obj_swipe_item::on_step() {
  // The scale was set by the carousel's end step of the frame before, so the selection
  // follows the row one frame late.
  image_speed = image_xscale > kAnimatesAbove ? kAnimation : 0;
  if (image_xscale > kSelectsAbove)
    if (runner::obj_game* g = runner::controller(room())) g->chars.selected = c_id;
}

void obj_swipe_item::on_draw(engine::Canvas& canvas) {
  const runner::obj_game* g = runner::controller(room());
  if (!g || !sprite_index) return;
  if (is_locked(*g, c_id)) {
    canvas.set_fog(true);
    draw_self(canvas);
    canvas.set_fog(false);
    return;
  }
  runner::draw_character(canvas, room(), g->chars.c[static_cast<std::size_t>(c_id)], *this);
}

}  // namespace frontend
