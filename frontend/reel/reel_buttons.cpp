/*
 * Runs the stop button and the result row as controls over the room's obj_spin2win: they read its
 * state fields, and a release sets s or flip, calls respin() or restarts the room. obj_new_cha
 * settles in its step whether it shows the flip or the choose face, and obj_win_again derives its
 * own state from that face and the coins. When the face turns back to choose, obj_new_cha clears
 * change, so that obj_win_again calls ini_score once more when it is next enabled.
 */
#include "frontend/reel/reel_buttons.h"

#include "frontend/bubble.h"
#include "frontend/reel/obj_pig_slot.h"
#include "frontend/reel/obj_spin2win.h"
#include "frontend/results/obj_win.h"
#include "frontend/share/obj_capture.h"
#include "frontend/share/share_texts.h"
#include "runner/game.h"
#include "runner/init_game.h"
#include "runner/obj_game.h"
#include "services/video/video.h"

namespace frontend {

// Null when the room has no reel, so callers test the result before they use it.
obj_spin2win* reel_of(const engine::Room& room) {
  return room.first<obj_spin2win>();
}

namespace {

bool spinning_screen(const engine::Room& room) {
  const runner::obj_game* g = runner::controller(room);
  return g && g->screen.game_mode == runner::mode_spin;
}

}  // namespace

obj_stop::obj_stop()
    : Button({.sprite = "s_stop",
              .image_speed = kRestAnimation,
              .pressed_frame = -1,
              .trigger = Trigger::release_anywhere,
              .gone_below = kGoneBelowAnywhere}) {}

// Every release once it has risen is felt and heard, also while it leaves.
void obj_stop::act() {
  p = 1;
  if (obj_spin2win* reel = reel_of(room())) reel->s = 1;
}

obj_new_cha::obj_new_cha() : Button({.sprite = "s_choose_btn", .image_speed = kRestAnimation}) {}

bool obj_new_cha::wanted() const {
  const obj_spin2win* reel = reel_of(room());
  return spinning_screen(room()) && reel && reel->p == 1;
}

// wanted() asks for p alone; acting also needs h to be 1.
bool obj_new_cha::enabled() const {
  const obj_spin2win* reel = reel_of(room());
  return spinning_screen(room()) && reel && reel->holding_result();
}

// It hides below the view while the reel spins, and comes back for the next result.
void obj_new_cha::leave_step(const ViewTerms& v) {
  y += (v.B + kBelowView - y) * kButtonEase;
}

void obj_new_cha::on_step() {
  engine::Room& r = room();
  const obj_spin2win* reel = reel_of(r);
  const bool flip = reel && reel->pig == 1;
  // faced_ forces this branch on the first step. flip and flip_face_ can both be false then, and
  // the reset of change and the ini_score call would otherwise be skipped for a character prize.
  if (!faced_ || flip != flip_face_) {
    sprite_index = runner::sprite(r, flip ? "s_flip" : "s_choose_btn");
    if (!flip) {
      r.each<obj_win_again>([](obj_win_again& b) { b.change = 0; });
      if (runner::obj_game* g = runner::controller(r)) runner::ini_score(*g);
    }
    flip_face_ = flip;
    faced_ = true;
  }
  Button::on_step();
}

void obj_new_cha::act() {
  engine::Room& r = room();
  obj_spin2win* reel = reel_of(r);
  if (!reel) return;
  if (flip_face_) {
    // The flag goes up with the first release, so further releases on the flip face cannot make a
    // second obj_pig_slot.
    if (reel->flip == 0) {
      r.create<obj_pig_slot>(0, 0);
      reel->flip = 1;
    }
    return;
  }
  reel->end_confetti();
  r.restart_room();
}

obj_win_again::obj_win_again() : Button({.sprite = "s_spin_dis", .image_speed = kRestAnimation}) {}

double obj_win_again::slot_x(const ViewTerms& v) const {
  return v.CX + kRowPitch;
}

bool obj_win_again::usable() const {
  const engine::Room& r = room();
  const obj_spin2win* reel = reel_of(r);
  const obj_new_cha* centre = r.first<obj_new_cha>();
  // dis dates from the last step, so the centre button's face is read again here in case it has
  // turned since.
  return dis == 0 && spinning_screen(r) && reel && reel->holding_result() && centre && !centre->flip_face();
}

void obj_win_again::on_step() {
  engine::Room& r = room();
  const obj_new_cha* centre = r.first<obj_new_cha>();
  // At a price of 100, 99 coins disable the button and exactly 100 leave it enabled, provided the
  // centre button exists and shows the choose face.
  dis = (!centre || centre->flip_face() || r.score() < kSpinPrice) ? 1 : 0;
  // change makes this run once per result instead of on every enabled step.
  if (dis == 0 && change == 0) {
    if (runner::obj_game* g = runner::controller(r)) runner::ini_score(*g);
    change = 1;
  }
  Button::on_step();
}

void obj_win_again::act() {
  engine::Room& r = room();
  obj_spin2win* reel = reel_of(r);
  if (!reel) return;
  // The price is taken only after the reel agrees: from 130 coins an accepted spin leaves 30,
  // while a refused one leaves all 130.
  if (!reel->respin()) return;
  r.set_score(r.score() - kSpinPrice);
  // Spent coins are saved at once.
  if (runner::obj_game* g = runner::controller(r)) runner::ini_score(*g);
  change = 0;
}

// A video watched on the results screen pays a free respin here, once a result is held and
// no pig is pouring; the controller pays its coins for the same answer.
void obj_win_again::on_async(const engine::ds::Map& answer) {
  if (answer.number_or("id", -1) != services::kVideoCompletedId) return;
  engine::Room& r = room();
  obj_spin2win* reel = reel_of(r);
  // Neither dis nor the coins are looked at on this path, so the free respin also works with fewer
  // than 100 coins.
  if (!reel || !reel->holding_result() || r.count<obj_pig_slot>() > 0 || reel->pig == 1) return;
  if (reel->respin()) change = 0;
}

void obj_win_again::on_draw(engine::Canvas& canvas) {
  engine::Room& r = room();
  const bool on = dis == 0;
  const engine::Sprite* want = runner::sprite(r, on ? "s_spin" : "s_spin_dis");
  // The frame restarts only when the sprite changes; resetting it on every draw would hold the
  // animation at its first frame.
  if (want != sprite_index) {
    sprite_index = want;
    image_index = 0;
  }
  image_speed = on ? kRestAnimation : 0;
  draw_self(canvas);
  if (on) draw_button_bubble(canvas, r, x, y, "$100 - WIN");
}

obj_share_new_cha::obj_share_new_cha() : Button({.sprite = "s_share", .image_speed = kRestAnimation}) {}

void obj_share_new_cha::on_step() {
  Button::on_step();
  vis = visible ? 1 : 0;
}

void obj_share_new_cha::on_press() {
  const int was = pressed;
  Button::on_press();
  // The base press has to run first because it settles pressed. Comparing it with the value before
  // tells a fresh, accepted press from one that was already held or was refused.
  if (was == 1 || pressed == 0 || shot == 1) return;
  engine::Room& r = room();
  // The button hides itself along with its two neighbours, and either neighbour may be absent.
  std::vector<engine::Handle> row{handle()};
  if (const auto* i = r.first<obj_new_cha>()) row.push_back(i->handle());
  if (const auto* i = r.first<obj_win_again>()) row.push_back(i->handle());
  request_capture(r, StampPlace::bottom, std::move(row));
  shot = 1;
}

void obj_share_new_cha::act() {
  // A release with no picture requested before it shares nothing.
  if (shot == 0) return;
  const obj_spin2win* reel = reel_of(room());
  if (!reel) return;
  share_with_picture(room(), x, y, reel->pig == 1 ? won_coins_text(reel->amount) : unlocked_text(reel->name));
  image_speed = 0;
  image_index = 0;
}

double obj_share_new_cha::slot_x(const ViewTerms& v) const {
  return v.CX - kRowPitch;
}

}  // namespace frontend
