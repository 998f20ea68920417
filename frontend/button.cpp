/*
 * Moves a button toward its resting line or out below the view, and turns touches into feedback
 * and calls to act(). Each step eases y by a share of the remaining distance, unless the button
 * follows a leader, whose position it copies instead. A press may put the button in a held state,
 * which a global release or the end of the step clears through end_press().
 */
#include "frontend/button.h"

#include "runner/game.h"
#include "runner/init_audio.h"
#include "runner/obj_game.h"

namespace frontend {

void Button::on_create() {
  sprite_index = runner::sprite(room(), style_.sprite);
  image_speed = style_.image_speed;
  image_index = style_.rest_frame;
  image_xscale = image_yscale = kButtonScale;
  depth = kButtonDepth;
  const ViewTerms v = view_terms(room());
  x = slot_x(v);
  if (style_.start_below) y = v.B + kBelowView;
}

void Button::follow(const Button& leader, double dx) {
  leader_ = leader.handle();
  leader_dx_ = dx;
  place_in_row();
}

// A row member stands beside its leader and goes when the leader goes. False when it went.
bool Button::place_in_row() {
  const Instance* leader = room().get(leader_);
  if (!leader) {
    room().destroy(*this);
    return false;
  }
  x = leader->x + leader_dx_;
  y = leader->y;
  return true;
}

void Button::place(const ViewTerms& v) {
  // A row member returns before the leaving and arming code, so its own p and wanted() do not move
  // it and c is left as it was.
  if (leader_.valid()) {
    place_in_row();
    return;
  }
  if (leaving()) {
    leave_step(v);
    if (!alive()) return;
  } else {
    const double rest = rest_y(v);
    y += (rest - y) * kButtonEase;
    // Arming waits for nearness, not equality: with rest at 500, c turns 1 once y is below 501.
    if (y < rest + kArmedWithin) c = 1;
  }
  x = slot_x(v);
}

void Button::leave_step(const ViewTerms& v) {
  if (y > v.B + style_.gone_below) {
    room().destroy(*this);
    return;
  }
  y += (v.B + kBelowView - y) * kButtonEase;
}

void Button::on_step() {
  place(view_terms(room()));
}

void Button::on_end_step() {
  // Members follow what their leader did this step, whatever order they stepped in.
  if (leader_.valid() && !place_in_row()) return;
  // A touch that ended without a release (the finger left the window, the window lost
  // focus) must not leave the button held.
  if (pressed == 1 && (release_pending_ || !room().input().pointer_held)) end_press();
  pressed_this_frame_ = false;
}

void Button::give_feedback() {
  if (style_.feedback == Feedback::silent) return;
  if (style_.pressed_frame >= 0) image_index = style_.pressed_frame;
  runner::game(room()).services.haptics->play(kPressHaptic);
  if (runner::obj_game* g = runner::controller(room()))
    runner::play_slot(*g,
                      style_.feedback == Feedback::title ? runner::sound_title_button : runner::sound_click);
}

void Button::on_press() {
  // The act-anywhere triggers stop here, so pressed stays 0 for them and let_go() is not called.
  if (style_.trigger != Trigger::press_on && style_.trigger != Trigger::release_on) return;
  if (pressed == 1 || !enabled()) return;
  pressed = 1;
  pressed_this_frame_ = true;
  give_feedback();
  if (style_.trigger == Trigger::press_on) act();
}

void Button::on_release() {
  if (style_.trigger == Trigger::release_on && enabled()) act();
}

void Button::on_global_press() {
  if (style_.trigger == Trigger::press_anywhere && c == 1 && enabled()) {
    give_feedback();
    act();
  }
}

void Button::on_global_release() {
  if (style_.trigger == Trigger::release_anywhere && c == 1 && enabled()) {
    give_feedback();
    act();
  }
  if (pressed == 1) {
    // When press and release share a frame, pressed stays 1 until on_end_step() ends it.
    if (pressed_this_frame_) {
      release_pending_ = true;
    } else {
      end_press();
    }
  }
}

void Button::end_press() {
  pressed = 0;
  release_pending_ = false;
  // Restores the frame only under the conditions in which give_feedback() replaces it.
  if (style_.pressed_frame >= 0 && style_.feedback != Feedback::silent) image_index = style_.rest_frame;
  let_go();
}

}  // namespace frontend
