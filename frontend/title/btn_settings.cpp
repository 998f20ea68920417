#include "frontend/title/btn_settings.h"

#include "frontend/settings/obj_settings.h"
#include "frontend/settings/settings_controls.h"
#include "runner/game.h"
#include "runner/obj_game.h"

namespace frontend {

btn_settings::btn_settings()
    : TitleButton({.sprite = "s_btn_settings",
                   .pressed_frame = 0,
                   .feedback = Feedback::title,
                   .trigger = Trigger::press_on,
                   .start_below = false}) {}

void btn_settings::act() {
  engine::Room& r = room();
  runner::obj_game* g = runner::controller(r);
  if (!g) return;
  g->screen.game_mode = runner::mode_settings;
  // One set of settings objects per visit. The panel comes first: it loads the map that
  // the controls read when they are made.
  if (r.count<obj_alarm_2>() == 0) {
    r.create<obj_settings>(0, 0);
    r.create<obj_credit>(0, 0);
    r.create<obj_mute>(0, 0);
    r.create<obj_lock>(0, 0);
    r.create<obj_retore>(0, 0);
    r.create<obj_policy>(0, 0);
    r.create<obj_support>(0, 0);
    r.create<obj_alarm_2>(0, 0);
  }
}

}  // namespace frontend
