#include "frontend/title/title_buttons.h"

#include "frontend/overlay/obj_tut.h"
#include "frontend/title/btn_charater.h"
#include "frontend/title/btn_settings.h"
#include "frontend/title/obj_achieve.h"
#include "runner/game.h"
#include "runner/obj_game.h"

namespace frontend {

bool TitleButton::wanted() const {
  const runner::obj_game* g = runner::controller(room());
  return !g || g->screen.game_mode <= runner::mode_title;
}

bool TitleButton::enabled() const {
  const runner::obj_game* g = runner::controller(room());
  return g && g->screen.game_mode == runner::mode_title;
}

namespace {

template <class T>
void make_missing(engine::Room& room, double y) {
  if (room.count<T>() == 0) room.create<T>(0, y);
}

}  // namespace

void bring_back_title(engine::Room& room, TitleReturn from) {
  const double bottom = room.height();
  if (from == TitleReturn::from_picker) {
    make_missing<btn_charater>(room, bottom);
    make_missing<obj_achieve>(room, bottom);
    make_missing<btn_settings>(room, bottom);
    make_missing<obj_tut>(room, 0);
  } else {
    make_missing<obj_achieve>(room, bottom);
    make_missing<btn_settings>(room, bottom);
    make_missing<obj_tut>(room, 0);
    make_missing<btn_charater>(room, bottom);
  }
}

}  // namespace frontend
