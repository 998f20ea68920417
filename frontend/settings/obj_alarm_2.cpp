/*
 * Keeps the alarm setting in three places that change at different times. A tap flips alarm_set
 * and the panel's map, and the next step sees that it differs from last and makes the reminders
 * follow.
 */
#include "frontend/settings/obj_alarm_2.h"

#include "frontend/reminders/reminders.h"
#include "frontend/settings/obj_settings.h"
#include "runner/game.h"
#include "runner/obj_cam.h"
#include "runner/save_files.h"

namespace frontend {

obj_alarm_2::obj_alarm_2()
    : PanelControl({.sprite = "s_alarm", .pressed_frame = -1, .start_below = false}, kControlColumn,
                   kControlBottomRow) {}

void obj_alarm_2::on_create() {
  PanelControl::on_create();
  if (const obj_settings* s = panel()) alarm_set = runner::save::read_flag(s->sett, "alarm", 1);
  // Nothing to do until it is switched: the reminders already follow the saved setting.
  last = alarm_set;
  image_index = alarm_set;
}

void obj_alarm_2::on_step() {
  PanelControl::on_step();
  image_index = alarm_set;
  // Comparing with last keeps the reminders from being set anew every step; two flips between
  // steps cancel out and cause no call.
  if (last == alarm_set) return;
  follow_alarm(*runner::game(room()).services.notifications, alarm_set == 1, runner::carrier(room()));
  last = alarm_set;
}

void obj_alarm_2::act() {
  alarm_set = 1 - alarm_set;
  if (obj_settings* s = panel()) s->sett.set("alarm", alarm_set);
}

// The countdown needs the carrier's pay_time, so without a carrier the plain name is shown even
// while the alarm is on.
std::string obj_alarm_2::label() const {
  const runner::obj_cam* cam = runner::carrier(room());
  if (alarm_set == 0 || !cam) return "ALARM";
  return countdown_text(room().clock().now(), cam->pay_time);
}

}  // namespace frontend
