/*
 * Runs the payday from the waiting pig to the claim. The pig takes its tier and coins from
 * obj_cam, creates the flip button itself and waits with a at 0. A press sets a to 1, and
 * step_flipped then drives the turn, the pours and the exit. On its way out the pig sets a on
 * obj_payday, which is how the screen learns that the pouring is over.
 */
#include "frontend/payday/payday_buttons.h"

#include <algorithm>

#include "frontend/payday/obj_payday.h"
#include "frontend/reel/obj_spin2win.h"
#include "frontend/share/obj_capture.h"
#include "frontend/share/share_texts.h"
#include "frontend/view_terms.h"
#include "runner/game.h"
#include "runner/obj_cam.h"
#include "runner/obj_game.h"

namespace frontend {

void obj_pig::on_create() {
  engine::Room& r = room();
  const runner::obj_cam* cam = runner::carrier(r);
  // Keeps the tier a valid index into the five tiers: a pay_dn of 7 gives 4. Without a carrier the
  // pig is tier 0 and holds no coins.
  const int tier = cam ? std::clamp(cam->pay_dn, 0, 4) : 0;
  const PiggyTier& t = kPiggyTiers[tier];
  fill(cam ? static_cast<int>(cam->pay_amount) : 0, engine::Color::rgb(t.r, t.g, t.b));
  r.create<obj_flip>(0, 0);
}

void obj_pig::on_step() {
  engine::Room& r = room();
  count_frame();
  free_old_bursts(false);
  obj_payday* screen = r.first<obj_payday>();
  if (!screen) return;
  const double cx = screen->x, cy = screen->y;
  if (a == 0) {
    stand_at(cx);
    y = cy;
    return;
  }
  // The coins poured here are saved with the claim, once the pig is empty: a game left
  // before that finds the same piggy bank ready again.
  step_flipped(cx, cy, kPaydayPourBelow, view_terms(r).H, false);
}

void obj_pig::leaving() {
  // Called on each frame of the drop, so it may only do what can be repeated.
  if (obj_payday* screen = room().first<obj_payday>()) screen->a = 1;
}

obj_flip::obj_flip()
    : Button({.sprite = "s_flip",
              .image_speed = kRestAnimation,
              .rest_frame = 1,
              .pressed_frame = -1,
              .trigger = Trigger::press_anywhere,
              .gone_below = kGoneBelowAnywhere}) {}

void obj_flip::act() {
  // A p of 1 turns enabled() off. The test of a below keeps a pig already turning from being
  // started again.
  p = 1;
  if (obj_pig* pig = room().first<obj_pig>())
    if (pig->a == 0) pig->a = 1;
}

obj_continue::obj_continue() : Button({.sprite = "s_continue", .image_speed = kRestAnimation}) {}

bool obj_continue::wanted() const {
  const runner::obj_game* g = runner::controller(room());
  return g && g->screen.game_mode == runner::mode_payday;
}

void obj_continue::act() {
  room().restart_room();
}

obj_share_piggy::obj_share_piggy() : Button({.sprite = "s_share", .image_speed = kRestAnimation}) {}

void obj_share_piggy::act() {
  const runner::obj_cam* cam = runner::carrier(room());
  share_with_picture(room(), x, y, piggy_text(cam ? cam->pay_amount : 0));
  image_speed = 0;
  image_index = 0;
}

}  // namespace frontend
