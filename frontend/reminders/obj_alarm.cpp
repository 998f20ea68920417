/*
 * Shows and flips the stored reminder flag and brings the scheduled reminders into line with it.
 * act() changes and saves the flag, while on_step() notices that it differs from last and calls
 * follow_alarm, so an unchanged flag schedules nothing twice.
 */
#include "frontend/reminders/obj_alarm.h"

#include "frontend/bubble.h"
#include "frontend/reminders/reminders.h"
#include "runner/game.h"
#include "runner/obj_cam.h"
#include "runner/save_files.h"

namespace frontend {

obj_alarm::obj_alarm() : Button({.sprite = "s_alarm", .pressed_frame = -1, .start_below = false}) {}

void obj_alarm::on_create() {
  Button::on_create();
  engine::Room& r = room();
  sett = runner::save::load_settings(runner::game(r).game_file, r.clock().now(), r.rng());
  alarm_set = runner::save::read_flag(sett, "alarm", 1);
  // The other value, so the first step makes the reminders follow the setting.
  last = 1 - alarm_set;
  image_index = alarm_set;
}

void obj_alarm::on_step() {
  Button::on_step();
  // The base step can end the button, and an ended one must leave the notifications alone.
  if (!alive()) return;
  image_index = alarm_set;
  if (last == alarm_set) return;
  follow_alarm(*runner::game(room()).services.notifications, alarm_set == 1, runner::carrier(room()));
  last = alarm_set;
}

void obj_alarm::act() {
  alarm_set = 1 - alarm_set;
  sett.set("alarm", alarm_set);
  runner::Game& host = runner::game(room());
  // Stores the whole copy loaded in on_create, not just this key.
  runner::save::store(host.saves, host.game_file, sett);
}

void obj_alarm::on_draw(engine::Canvas& canvas) {
  draw_self(canvas);
  draw_button_bubble(canvas, room(), x, y, alarm_set == 1 ? "REMINDER ON" : "REMINDER OFF");
}

}  // namespace frontend
