/*
 * Turns the carousel's selection into the saved character. As the row moves, obj_swipe_item writes
 * chars.selected, and both the press and the drawing here test that index with is_locked. The map
 * in picker.cha is the picker's working copy: it answers the lock test, takes the choice, is
 * stored, and is emptied on leaving.
 */
#include "frontend/picker/btn_cha_pick.h"

#include "frontend/picker/obj_swipe_menu.h"
#include "frontend/title/title_buttons.h"
#include "runner/game.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"
#include "runner/save_files.h"

namespace frontend {

bool is_locked(const runner::obj_game& g, int index) {
  // An index outside the roster reads as unlocked, and the test keeps it from indexing the array.
  if (index < 0 || index >= g.chars.c_length) return false;
  return g.picker.cha.number_or(g.chars.c[static_cast<std::size_t>(index)], 1) == 0;
}

btn_cha_pick::btn_cha_pick()
    : Button({.sprite = "s_choose_btn", .image_speed = kRestAnimation, .start_below = false}) {}

double btn_cha_pick::rest_y(const ViewTerms& v) const {
  const runner::obj_player* rn = runner::runner_of(room());
  return (rn ? rn->y : v.B) + kChooseBelowRunner;
}

bool btn_cha_pick::wanted() const {
  const runner::obj_game* g = runner::controller(room());
  return g && g->screen.game_mode == runner::mode_picker;
}

// The choose action: the selection is saved at once, and the title comes back.
void btn_cha_pick::act() {
  engine::Room& r = room();
  runner::obj_game* g = runner::controller(r);
  if (!g || is_locked(*g, g->chars.selected)) return;
  g->picker.cha.set("c", g->chars.selected);
  runner::Game& host = runner::game(r);
  // The map must be stored before it is replaced by an empty one further down.
  runner::save::store(host.saves, host.char_file, g->picker.cha);
  g->screen.game_mode = runner::mode_title;
  g->picker.chaa = false;
  // Destroying the menu also removes its items, through its on_destroy.
  r.each<obj_swipe_menu>([&r](obj_swipe_menu& menu) { r.destroy(menu); });
  g->picker.cha = engine::ds::Map{};
  bring_back_title(r, TitleReturn::from_picker);
}

void btn_cha_pick::on_draw(engine::Canvas& canvas) {
  const runner::obj_game* g = runner::controller(room());
  if (g && g->screen.game_mode == runner::mode_picker) {
    if (is_locked(*g, g->chars.selected)) {
      // The sprite is chosen anew on each picker frame, so the sign follows the selection while
      // the row is dragged. Outside the picker the last one set stays.
      sprite_index = runner::sprite(room(), "s_locked");
      if (sprite_index) canvas.draw_sprite(*sprite_index, 0, x, y, image_xscale, image_yscale);
      return;
    }
    sprite_index = runner::sprite(room(), "s_choose_btn");
  }
  draw_self(canvas);
}

}  // namespace frontend
