#include "frontend/title/btn_charater.h"

#include "frontend/picker/btn_cha_pick.h"
#include "runner/game.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"

namespace frontend {

btn_charater::btn_charater()
    : TitleButton({.sprite = "s_btn_charater",
                   .rest_frame = 1,
                   .pressed_frame = 2,
                   .feedback = Feedback::title,
                   .trigger = Trigger::press_on,
                   .start_below = false}) {}

void btn_charater::act() {
  engine::Room& r = room();
  runner::obj_game* g = runner::controller(r);
  if (!g) return;
  g->screen.game_mode = runner::mode_picker;
  // The choose button comes up from the view's bottom under the runner's place.
  if (r.count<btn_cha_pick>() == 0) {
    const runner::obj_player* rn = runner::runner_of(r);
    r.create<btn_cha_pick>(rn ? rn->x : view_terms(r).CX, view_terms(r).B);
  }
}

}  // namespace frontend
