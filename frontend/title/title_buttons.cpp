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

void bring_back_title(engine::Room& room) {
  const double bottom = room.height();
  if (room.count<obj_achieve>() == 0) room.create<obj_achieve>(0, bottom);
  if (room.count<btn_settings>() == 0) room.create<btn_settings>(0, bottom);
  if (room.count<obj_tut>() == 0) room.create<obj_tut>(0, 0);
  if (room.count<btn_charater>() == 0) room.create<btn_charater>(0, bottom);
}

}  // namespace frontend
