/*
 * Moves a persistent camera towards the runner or its body and keeps the values that must outlive
 * a room. Creation copies them from the controller, the room's score and the settings file, then
 * starts the video service. Each room start reads the reward dates from that file again, settles
 * the payday list and writes the map back. Each step picks a target by game mode and eases towards
 * it, while the end step averages the frame rate and room end counts rooms for pass_count.
 */
#include "runner/obj_cam.h"

#include "engine/time/date.h"
#include "runner/game.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"
#include "runner/obj_player_die.h"
#include "runner/save_files.h"
#include "runner/save_keys.h"
#include "services/build_settings.h"

namespace runner {

namespace {
constexpr double kPassCoins = 100;
}

void obj_cam::on_create() {
  engine::Room& r = room();
  Game& host = game(r);
  services::Services& svc = host.services;
  persistent = true;
  if (const obj_game* g = controller(r)) {
    c = g->chars.selected;
    h = g->run.hi_score;
    lock = g->display.lock;
    tut = g->run.tut ? 1 : 0;
  }
  s = r.score();

  const engine::ds::Map m = save::load_settings(host.game_file, r.clock().now(), r.rng());
  rate = m.number_or(save::key::rate, 0) == 1 ? 1 : 0;
  sign_in = svc.platform->reachable() && svc.achievements->logged_in() ? 1 : 0;

  const auto ids = services::build_settings::video_ids(svc.platform->os_group());
  host.AppId = std::string(ids.app_id);
  host.RewardZoneId = std::string(ids.reward_zone_id);
  svc.video->init(host.AppId, "", host.RewardZoneId);

  r.view(1).follow = handle();
  r.view(0).follow = handle();
}

void obj_cam::on_end_step() {
  engine::Room& r = room();
  current_frame += 1;
  // The sum starts at 60 with no frame counted, so the average starts high and settles. At a
  // steady 50 fps it is 660 / 12 = 55 on frame 12 and 710 / 13 = 54.6 on frame 13; frame 14, being
  // even, is the first with drawing off.
  total_fps += r.measured_fps();
  avg_fps = total_fps / current_frame;
  // A slow device keeps its pace by drawing every other frame only.
  r.set_draw_enabled(avg_fps >= kSlowAverageFps || static_cast<long long>(current_frame) % 2 == 1);
}

void obj_cam::on_step() {
  engine::Room& r = room();
  const obj_game* g = controller(r);
  const obj_player* p = runner_of(r);
  const int mode = g ? g->screen.game_mode : mode_title;
  if (mode == mode_run && p) i = p->run_direction == 1 ? kLookAhead : 0;
  // The target defaults to the camera's own place, so an axis that no branch sets stays still.
  double tx = x, ty = y;
  if (mode == mode_spin || mode == mode_payday || mode == mode_settings) {
    ty = r.view(1).h / 2;
  } else if (p) {
    tx = p->x + i;
    ty = p->y - kCameraLift;
  } else if (const auto* body = r.first<obj_player_die>()) {
    tx = body->x;
    ty = body->y - (game(r).port ? kCameraLift : kCameraLiftLandscapeBody);
    i = 0;
  }
  x += (tx - x) * kCameraEase;
  y += (ty - y) * kCameraEase;
}

void obj_cam::on_room_start() {
  engine::Room& r = room();
  Game& host = game(r);
  // Both follow the carrier again: the views are reset with every room.
  r.view(1).follow = handle();
  r.view(0).follow = handle();
  const double now = r.clock().now();
  engine::ds::Map m = save::load_settings(host.game_file, now, r.rng());
  last_score = save::read_count(m, save::key::score);
  video_cd = save::read_date(m, save::key::video_date, engine::date::inc_minute(now, 1));
  pay_time = save::read_date(m, save::key::pay_time, now);
  // The fallback lies a day ahead, so a save without this date does not count as lapsed.
  pay_date = save::read_date(m, save::key::pay_date, engine::date::inc_day(now, 1));
  pay_dn = save::read_int(m, save::key::pay_day, 0, 4, 0);
  if (engine::date::reached(pay_date, now)) {
    // The streak lapsed while the game was away: a new list, and day 0 again.
    const auto lapsed = save::draw_amounts(r.rng(), save::kLapsedAmountRanges);
    m.set(save::key::pay_amounts, save::amounts_text(lapsed));
    pay_amount = lapsed[0];
    pay_dn = 0;
    m.set(save::key::pay_day, 0);
  } else {
    auto amounts = save::read_amounts(m);
    if (!amounts) {
      // An unreadable list reads as a first start's.
      amounts = save::draw_amounts(r.rng(), save::kFirstAmountRanges);
      m.set(save::key::pay_amounts, save::amounts_text(*amounts));
    }
    pay_amount = (*amounts)[static_cast<std::size_t>(pay_dn)];
  }
  // Stored on both paths, so a list drawn here is the one the next room start reads.
  save::store(host.saves, host.game_file, m);
}

void obj_cam::on_room_end() {
  engine::Room& r = room();
  // One room adds at most one, even with 120 coins and a video ready.
  if (r.score() >= kPassCoins || engine::date::reached(video_cd, r.clock().now())) ++pass_count;
}

}  // namespace runner
