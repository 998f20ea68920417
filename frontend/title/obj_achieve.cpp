#include "frontend/title/obj_achieve.h"

#include "runner/game.h"
#include "runner/obj_cam.h"
#include "runner/obj_game.h"

namespace frontend {

obj_achieve::obj_achieve()
    : TitleButton({.sprite = "s_achieve",
                   .pressed_frame = 0,
                   .feedback = Feedback::silent,
                   .trigger = Trigger::press_on,
                   .start_below = false}) {}

void obj_achieve::act() {
  engine::Room& r = room();
  runner::obj_game* g = runner::controller(r);
  if (!g) return;
  g->screen.achieve = true;
  services::Achievements& service = *runner::game(r).services.achievements;
  if (!service.logged_in()) service.login();
  if (service.available()) service.show_achievements();
  if (runner::obj_cam* cam = runner::carrier(r)) cam->sign_in = service.logged_in() ? 1 : 0;
}

// Any release ends the hold, wherever it happens; the base keeps a press and its release
// in one frame held until the frame's end, so that tap starts no run either.
void obj_achieve::on_global_release() {
  const bool held_by_this_press = pressed == 1;
  Button::on_global_release();
  if (!held_by_this_press) let_go();
}

void obj_achieve::on_end_step() {
  Button::on_end_step();
  // A hold whose release never came (the finger left the window, the window lost focus)
  // ends with the touch.
  if (pressed == 0 && !room().input().pointer_held) let_go();
}

void obj_achieve::let_go() {
  if (runner::obj_game* g = runner::controller(room())) g->screen.achieve = false;
}

}  // namespace frontend
