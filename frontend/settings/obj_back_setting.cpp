/*
 * Moves and answers the BACK button, whose tap has two levels: with the credits open it only
 * closes them, otherwise it leaves the settings. Leaving changes the mode first, then removes the
 * controls, saves and removes the panel, and brings the title back. The button itself is not
 * removed by the tap; it goes in leave_step.
 */
#include "frontend/settings/obj_back_setting.h"

#include "frontend/settings/settings_controls.h"
#include "frontend/title/btn_charater.h"
#include "frontend/title/title_buttons.h"
#include "runner/game.h"
#include "runner/obj_game.h"
#include "runner/save_files.h"

namespace frontend {

obj_back_setting::obj_back_setting()
    : Button({.sprite = "s_back_setting", .image_speed = kRestAnimation, .rest_frame = 1}) {}

// The portrait distance applies only in portrait with the credits closed; opening the credits
// moves the button to the landscape distance.
double obj_back_setting::rest_y(const ViewTerms& v) const {
  const runner::obj_game* g = runner::controller(room());
  const bool credits_open = g && g->screen.credits;
  return v.B - (v.portrait && !credits_open ? kBottomRestPortrait : kBottomRestLandscape);
}

bool obj_back_setting::wanted() const {
  const runner::obj_game* g = runner::controller(room());
  return g && g->screen.game_mode == runner::mode_settings;
}

void obj_back_setting::leave_step(const ViewTerms& v) {
  if (y < v.T) room().destroy(*this);
}

void obj_back_setting::act() {
  engine::Room& r = room();
  runner::obj_game* g = runner::controller(r);
  if (!g) return;
  if (g->screen.credits) {
    g->screen.credits = false;
    return;
  }
  g->screen.game_mode = runner::mode_title;
  auto remove = [&r](engine::Instance& i) { r.destroy(i); };
  r.each<obj_credit>(remove);
  r.each<obj_mute>(remove);
  r.each<obj_lock>(remove);
  r.each<obj_retore>(remove);
  r.each<obj_alarm_2>(remove);
  r.each<obj_policy>(remove);
  r.each<obj_support>(remove);
  // The map lives in the panel, so it must be stored before the panel is destroyed; with no panel
  // in the room nothing is written.
  r.each<obj_settings>([&r](obj_settings& panel) {
    runner::Game& host = runner::game(r);
    runner::save::store(host.saves, host.game_file, panel.sett);
    r.destroy(panel);
  });
  // An existing character button means the title's objects are already there, and a second set
  // must not be made.
  if (r.count<btn_charater>() == 0) bring_back_title(r, TitleReturn::from_settings);
  // A page closed a moment ago may still be sliding out: it goes now, with its buttons, so
  // nothing of the settings is left on the title.
  r.each<obj_credits_text>(remove);
  r.each<obj_t_vindo>(remove);
  r.each<obj_t_gulm>(remove);
}

}  // namespace frontend
