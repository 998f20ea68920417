/*
 * Offers one reward at a time on the results screen and carries it out on release. The offer lives
 * in m: on_step() sets it, label() and on_draw() present it, and act() branches on it. change at 0
 * asks for a new choice at the next step, which is why the actions that open a screen or the
 * rating dialog clear it. A due piggy bank is tested before that and replaces the current offer.
 * Once dis is 1, the step, the label and the release no longer do anything with offers.
 */
#include "frontend/results/obj_win.h"

#include <cmath>

#include "frontend/bubble.h"
#include "frontend/payday/obj_payday.h"
#include "frontend/reel/obj_spin2win.h"
#include "runner/death/obj_forture.h"
#include "runner/fonts.h"
#include "runner/game.h"
#include "runner/init_audio.h"
#include "runner/init_game.h"
#include "runner/obj_cam.h"
#include "runner/obj_game.h"
#include "runner/save_files.h"
#include "services/build_settings.h"

namespace frontend {

namespace {

// These are the four offers act() can carry out; the other two only inform, so they stand still.
bool animated(int m) {
  return m == offer_spin || m == offer_video || m == offer_piggy_bank || m == offer_rate;
}

std::string_view offer_sprite(int m) {
  switch (m) {
    case offer_spin:
      return "s_spin";
    case offer_video:
      return "s_watch";
    case offer_piggy_bank:
      return "s_pay";
    case offer_countdown:
      return "s_piggy_dis";
    case offer_rate:
      return "s_rate";
    default:
      return "s_spin_dis";
  }
}

}  // namespace

obj_win::obj_win() : ResultsButton({.sprite = "s_spin_dis"}) {}

void obj_win::on_create() {
  ResultsButton::on_create();
  engine::Room& r = room();
  const runner::obj_game* g = runner::controller(r);
  if (!g) return;
  const engine::ds::Map cha = runner::save::load_characters(runner::game(r).char_file);
  int owned = 0;
  // Index 0 is left out of the count, and of the total below: with a c_length of 12, all 11 others
  // must be owned to disable the button.
  for (int i = 1; i < g->chars.c_length; ++i)
    if (std::floor(cha.number_or(g->chars.c[static_cast<std::size_t>(i)], 0)) == 1) ++owned;
  if (owned == g->chars.c_length - 1) {
    dis = 1;
    sprite_index = runner::sprite(r, "s_spin_dis");
  }
}

void obj_win::on_step() {
  ResultsButton::on_step();
  if (!alive() || dis != 0) return;
  engine::Room& r = room();
  const runner::obj_cam* cam = runner::carrier(r);
  // Tested on every step, so an offer already shown gives way as soon as the pay time is reached.
  if (cam && cam->pay_time <= r.clock().now()) {
    m = offer_piggy_bank;
  } else if (change == 0) {
    choose_offer();
    change = 1;
  }
  // tick lets the chime play once in the button's life, on the first step that finds the sprite
  // animated. on_draw() also sets image_speed, so this can be a step after the offer was chosen.
  if (tick == 0 && image_speed != 0) {
    if (runner::obj_game* g = runner::controller(r)) runner::play_slot(*g, runner::sound_offer_chime);
    tick = 1;
  }
}

void obj_win::choose_offer() {
  engine::Room& r = room();
  runner::obj_game* g = runner::controller(r);
  const runner::obj_cam* cam = runner::carrier(r);
  if (!g || !cam) return;
  runner::ini_score(*g);
  const double now = r.clock().now();
  const bool cooled = cam->video_cd <= now;
  // True at 5, 7, 9 and so on results screens without a spin.
  const bool video_turn = cam->pass_count >= kVideoPassCount && cam->pass_count % 2 == 1;
  if (r.score() >= kSpinPrice) {
    // With enough coins a spin is the normal offer. The video needs a run of more than 100 coins,
    // a finished cool-down and an odd turn together.
    m = cam->last_score > kSpinOnlyUpTo && cam->pass_count >= kVideoPassCount && cooled && video_turn
            ? offer_video
            : offer_spin;
    image_speed = kRestAnimation;
    return;
  }
  // offer_to_go is listed twice to double its weight, and the rating drops out once rate is 1. The
  // draw is made even if a video then replaces it.
  const int fallback = cam->rate == 1
                           ? r.rng().choose({offer_to_go, offer_to_go, offer_countdown})
                           : r.rng().choose({offer_to_go, offer_to_go, offer_countdown, offer_rate});
  services::Services& svc = runner::game(r).services;
  const bool video_ready = svc.platform->reachable() && svc.video->available() && cooled;
  // Below the spin price a ready video is offered on every screen up to the fifth, then skipped at
  // 6, 8, 10 and so on, where the fallback shows.
  const bool skip_video = cam->pass_count >= kVideoPassCount && cam->pass_count % 2 == 0;
  m = video_ready && !skip_video ? offer_video : fallback;
  image_speed = 0;
}

std::string obj_win::label() const {
  if (dis != 0) return {};
  const engine::Room& r = room();
  const runner::obj_cam* cam = runner::carrier(r);
  switch (m) {
    case offer_to_go:
      // With 63 coins this reads 37 TO GO after the coin sign.
      return std::string(runner::kCoinSign) + std::to_string(static_cast<long long>(kSpinPrice - r.score())) +
             " TO GO";
    case offer_spin:
      return "$100 - WIN";
    case offer_video:
      return "EARN $" + std::to_string(kVideoCoins);
    case offer_piggy_bank:
      return "PIGGY BANK $" + std::to_string(static_cast<long long>(cam ? cam->pay_amount : 0));
    case offer_countdown:
      return countdown_text(r.clock().now(), cam ? cam->pay_time : 0);
    case offer_rate:
      return "RATE ME";
    default:
      return {};
  }
}

void obj_win::act() {
  switch (m) {
    case offer_spin:
      open_reel();
      break;
    case offer_video: {
      runner::Game& host = runner::game(room());
      host.services.video->show(host.RewardZoneId);
      break;
    }
    case offer_piggy_bank:
      open_payday();
      break;
    case offer_rate:
      ask_rating();
      break;
    default:
      break;
  }
  engine::Room& r = room();
  // Runs after whichever offer was released, including those that do nothing above.
  if (runner::obj_forture* paper = r.first<runner::obj_forture>()) {
    r.destroy(*paper);
    r.audio().stop_all();
  }
}

void obj_win::open_reel() {
  engine::Room& r = room();
  runner::obj_game* g = runner::controller(r);
  runner::obj_cam* cam = runner::carrier(r);
  // A reel already in the room stops a second release from making another and charging again.
  if (!g || r.count<obj_spin2win>() > 0) return;
  g->screen.game_mode = runner::mode_spin;
  r.create<obj_spin2win>(0, 0);
  r.set_score(r.score() - kSpinPrice);
  // The coins are saved the moment they are spent, so no later moment can lose the spin.
  runner::ini_score(*g);
  // Starts the count towards the video turns over.
  if (cam) cam->pass_count = 0;
  change = 0;
}

void obj_win::open_payday() {
  engine::Room& r = room();
  runner::obj_game* g = runner::controller(r);
  if (!g || r.count<obj_payday>() > 0) return;
  g->screen.game_mode = runner::mode_payday;
  r.create<obj_payday>(0, 0);
  change = 0;
  // The player is now at the payday screen, so the pending pair goes; obj_alarm schedules the next
  // one if its setting is on.
  cancel_reminders(*runner::game(r).services.notifications);
}

void obj_win::ask_rating() {
  engine::Room& r = room();
  runner::Game& host = runner::game(r);
  if (host.services.dialog->ask("Zorbel Hop", "Rate me?")) {
    const runner::obj_game* g = runner::controller(r);
    host.services.links->open(services::build_settings::store_page(g ? g->display.os : services::kOsDesktop));
    // The settings are loaded afresh so that storing them changes just the rate key. The carrier
    // gets the same value because choose_offer() reads it from there; a declined dialog leaves
    // both alone.
    engine::ds::Map sett = runner::save::load_settings(host.game_file, r.clock().now(), r.rng());
    sett.set("rate", 1);
    runner::save::store(host.saves, host.game_file, sett);
    if (runner::obj_cam* cam = runner::carrier(r)) cam->rate = 1;
  }
  change = 0;
}

void obj_win::on_draw(engine::Canvas& canvas) {
  engine::Room& r = room();
  if (dis != 0) {
    sprite_index = runner::sprite(r, "s_spin_dis");
    image_speed = 0;
    draw_self(canvas);
    return;
  }
  const engine::Sprite* want = runner::sprite(r, offer_sprite(m));
  if (want != sprite_index) {
    sprite_index = want;
    // While the button is held its frame is left alone, even if the offer changes under it.
    if (pressed == 0) image_index = 0;
  }
  image_speed = animated(m) ? kRestAnimation : 0;
  if (!animated(m) && pressed == 0) image_index = 0;
  draw_self(canvas);
  draw_button_bubble(canvas, r, x, y, label());
}

}  // namespace frontend
