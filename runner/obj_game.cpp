// The controller's start-up, game-mode machine, display sizing and video reward.
#include "runner/obj_game.h"

#include <cmath>

#include "runner/charater_effects.h"
#include "runner/game.h"
#include "runner/init_audio.h"
#include "runner/init_game.h"
#include "runner/obj_cam.h"
#include "runner/obj_hi_banner.h"
#include "runner/obj_player.h"
#include "runner/particle_scripts.h"
#include "runner/room_layout.h"
#include "runner/save_files.h"
#include "runner/save_keys.h"
#include "runner/streaming.h"
#include "runner/world/obj_move.h"

namespace runner {

namespace {

constexpr double kLogoEase = 1.0 / 10.0;
constexpr double kLogoScalePerViewPixel = 0.0125;
constexpr double kBannerAhead = 32;  // banners enter this far beyond the right edge
constexpr int kBannerLead = 3;       // metres before the mark
constexpr double kMarkStep = 50;     // metres between progress marks
constexpr double kProgressWindow = 10;
constexpr double kVideoCooldownMinutes = 15;
constexpr double kMaxVideoCoins = 10000;
constexpr int kMoneyShakePriority = 5;
constexpr double kRemoveLeftOf = -128;
// The frame rate of each place in the S key's slow-motion cycle, frames per second.
constexpr std::array<int, 4> kSlowMotionRates = {60, 15, 1, 60};

// The six tints of the jelly bean, blue-green-red.
constexpr std::array<std::uint32_t, 6> kTints = {5075199, 3978018, 11382028, 15101135, 7301884, 4703743};

// A square display counts as landscape, since the height must be strictly greater.
bool display_portrait(const engine::Room& room) {
  return room.display_height() > room.display_width();
}

}  // namespace

// Each limit belongs to the next level: 99 metres gives star 1 with 100 ahead, 100 gives star 2
// with 200 ahead. From 300 on the level is 4 and kNoStar tells on_step that no star banner is due.
StarRank rank(double d) {
  if (d < 100) return {1, 100};
  if (d < 200) return {2, 200};
  if (d < 300) return {3, 300};
  return {4, kNoStar};
}

// Sizes view 1 to the display: its short side is 500 room pixels, the overlay and the
// drawing surface take its size. View 0 is the same view.
void display_size(obj_game& g) {
  // The host's port flag must be set before this call, as it alone picks the short side. A 1080 by
  // 1920 display in portrait gives a view 500 wide and 500 * 1920 / 1080 = 888.9 high. The minimum
  // of 1 keeps a display that reports no size from causing a division by zero.
  engine::Room& room = g.room();
  const double dw = std::max(1, room.display_width());
  const double dh = std::max(1, room.display_height());
  engine::View& view = room.view(1);
  if (game(room).port) {
    view.w = kViewShortSide;
    view.h = kViewShortSide * dh / dw;
  } else {
    view.w = kViewShortSide * dw / dh;
    view.h = kViewShortSide;
  }
  view.visible = true;
  view.port_x = view.port_y = 0;
  view.port_w = dw;
  view.port_h = dh;
  room.set_gui_size(view.w, view.h);
  room.set_surface_size(view.w, view.h);
  // Copied last, so view 0 also gets the port and visibility set above.
  room.view(0) = view;
}

void obj_game::on_create() {
  engine::Room& r = room();
  Game& host = game(r);
  services::Services& svc = host.services;

  // Comes first because the roster and saved values it sets up are read by the lines below.
  init_game(*this);
  init_block_list(stream);
  init_creator(stream);
  init_levels(stream, host.chain_prefix, *host.chunks, r.rng());
  init_audio(*this);

  display.os = svc.platform->os_group();
  if (svc.platform->os_type() == services::OsType::windows) r.set_frame_rate(60);

  // A free orientation only records the shape here; sizing is left to the width test below and to
  // on_end_step. A locked one takes its shape from the lock and is sized at once.
  if (display.lock == lock_free) {
    host.port = display_portrait(r);
  } else {
    host.port = display.lock == lock_portrait;
    svc.platform->set_orientation_lock(true);
    display_size(*this);
  }

  // Everything else starts at its value in controller_state.h.
  effects.bgc = r.backgrounds().color.bgr();
  picker.last_name = chars.c[static_cast<std::size_t>(chars.selected)];
  if (r.view(1).w <= 0) display_size(*this);
  // Worked out once per room from the width at creation: a 500-pixel view gives a scale of 6.25. A
  // later resize leaves it alone.
  hud.logo_w = r.view(0).w * kLogoScalePerViewPixel;

  obj_cam* cam = carrier(r);
  // White is not among the six tints, so without a carrier the first draw is accepted.
  const std::uint32_t previous = cam ? cam->pc : 0xFFFFFF;
  // Draws until the tint differs from the last room's. The loop can end because the table holds
  // more than one distinct tint.
  do {
    chars.pick_color = kTints[static_cast<std::size_t>(r.rng().irandom(static_cast<int>(kTints.size()) - 1))];
  } while (chars.pick_color == previous);
  if (cam) cam->pc = chars.pick_color;

  const StarRank sr = rank(run.hi_score);
  run.star = sr.star;
  run.next_star = sr.next_star;
}

void obj_game::on_end_step() {
  engine::Room& r = room();
  Game& host = game(r);
  // The desktop follows the window's shape while the orientation is free, so a resized
  // window keeps a 500-pixel short side.
  if (display.os == services::kOsDesktop) {
    if (display.lock == lock_free) host.port = display_portrait(r);
    display_size(*this);
    return;
  }
  const services::Orientation o = host.services.platform->orientation();
  const int o_code = static_cast<int>(o);
  if (display.lock == lock_free) {
    // The remembered orientation code keeps the view from being resized every frame. On Android
    // the view's own shape is compared as well, which catches a view that disagrees with the port
    // flag while the code stays the same.
    const bool tall_view = r.view(1).h > r.view(1).w;
    if (o_code != display.orientation) {
      host.port = services::is_portrait(o);
      display_size(*this);
      display.orientation = o_code;
    } else if (display.os == services::kOsAndroid && tall_view != host.port) {
      display_size(*this);
    }
  } else {
    host.port = display.lock == lock_portrait;
  }
}

void obj_game::on_step() {
  engine::Room& r = room();
  obj_player* p = runner_of(r);
  if (p) {
    r.each<obj_move>([&r](obj_move& m) {
      if (m.x < kRemoveLeftOf) r.destroy(m);
    });
    if (screen.game_mode == mode_run) {
      charater_effects(*this, 1);
      if (const engine::Sound* music = sounds.audio[sound_music]; music && !r.audio().is_playing(*music))
        r.audio().play(*music, kMusicPriority, true);
      print_level(r, stream, run);
      // Looked up again because print_level has run since the first lookup; the banner below needs
      // the runner's height.
      p = runner_of(r);
      if (run.hi_score > run.distance) {
        // The test is for equality, so a best of 120 calls the banner at exactly 117 metres.
        // Several steps can pass at that distance, and the count keeps a second banner from
        // appearing while the first exists.
        if (run.distance == run.hi_score - kBannerLead && r.count<obj_hi_banner>() == 0 && p)
          r.create<obj_hi_banner>(r.width() + kBannerAhead, p->y);
      } else {
        if (run.next_star != kNoStar && run.distance == run.next_star - kBannerLead &&
            r.count<obj_hi_banner>() == 0)
          r.create<obj_hi_banner>(r.width() + kBannerAhead, 0);
        // Reached only once the distance has caught up with the best; until then the star shown
        // stays that of the best.
        const StarRank sr = rank(run.distance);
        run.star = sr.star;
        run.next_star = sr.next_star;
      }
      // With b_add at 50, reaching 50 metres moves the mark to 100 and sets du to 60. Moving the
      // mark makes this fire once per mark.
      if (run.distance == run.b_add) {
        run.b_add += kMarkStep;
        run.du = run.distance + kProgressWindow;
      }
      hud.logo_y += (hud.vw - hud.logo_y) * kLogoEase;
    } else {
      // The world idles on flat ground: the unchanged start column every four frames.
      stream.step = -1;
      if (stream.clock > 0) {
        --stream.clock;
      } else {
        print_block(r, stream, run.tut);
        stream.clock = Streaming::clock_max;
      }
      if (screen.game_mode == mode_picker) {
        // The flag makes the character file load once instead of on every step in the picker.
        if (!picker.chaa) {
          picker.cha = save::load_characters(game(r).char_file);
          picker.chaa = true;
        }
        if (auto& make = game(r).front_end.ensure_swipe_menu) make(r);
        hud.logo_y += (hud.vw - hud.logo_y) * kLogoEase;
      } else if (screen.game_mode == mode_title) {
        const engine::View& view = r.view(1);
        hud.logo_y += (view.y + view.h / 4 - 10 - hud.logo_y) * kLogoEase;
        // The new mode takes effect on the next step, because the run branch above has already
        // been passed over. An open achieve screen holds back the tap.
        if (!screen.achieve && (r.input().pointer_pressed || r.input().pressed(engine::Key::space)))
          screen.game_mode = mode_run;
      }
    }
  } else if (!run.death) {
    // A missing runner is what ends the run. The save comes before the stream is released, and the
    // death flag is set last so that later steps skip this block and the run is saved once.
    if (const engine::Sound* music = sounds.audio[sound_music]; music && r.audio().is_playing(*music))
      r.audio().stop(*music);
    charater_effects(*this, 0);
    ini_death(*this);
    free_streaming(stream);
    run.death = true;
  }
  // Set on every step, so a press of S shows by the next one: places 0 to 3 give 60, 15, 1 and 60.
  r.set_frame_rate(kSlowMotionRates[static_cast<std::size_t>(debug.slow) % kSlowMotionRates.size()]);
}

void obj_game::on_async(const engine::ds::Map& answer) {
  engine::Room& r = room();
  Game& host = game(r);
  if (answer.number_or("id", -1) != services::kVideoCompletedId) return;
  // Only a plain whole amount in a sane range pays; anything else is not a real reward.
  const auto amount = answer.number("curramount");
  // 0 and 10000 pass, while 12.5 and 10001 are refused. The finite test stands before the floor
  // comparison.
  if (!amount || !std::isfinite(*amount) || *amount != std::floor(*amount) || *amount < 0 ||
      *amount > kMaxVideoCoins)
    return;
  bool paid = false;
  // Coins are paid once per room. A further valid answer skips this block but still renews the
  // cool-down and saves.
  if (!video.l_sc) {
    r.set_score(r.score() + *amount);
    if (obj_cam* cam = carrier(r)) cam->s = r.score();
    video.l_sc = true;
    paid = true;
    start_video_coin_burst(*this, *amount);
    if (const engine::Sound* s = sound(r, "snd_money_shake")) r.audio().play(*s, kMoneyShakePriority, false);
  }
  const services::Orientation o = host.services.platform->orientation();
  if (static_cast<int>(o) != display.orientation) {
    host.port = services::is_portrait(o);
    display_size(*this);
    display.orientation = static_cast<int>(o);
  }
  if (paid && host.front_end.toast_added) host.front_end.toast_added(r, *amount);
  // The whole map is loaded again and only the score and video date are changed, so the other
  // settings are written back as they were read.
  engine::ds::Map m = save::load_settings(host.game_file, r.clock().now(), r.rng());
  if (obj_cam* cam = carrier(r)) {
    // Dates count in days, so the 15 minutes are divided by the 1440 in a day.
    cam->video_cd = r.clock().now() + kVideoCooldownMinutes / 1440.0;
    m.set(save::key::video_date, cam->video_cd);
  }
  m.set(save::key::score, r.score());
  save::store(host.saves, host.game_file, m);
  if (host.front_end.reward_choose_again) host.front_end.reward_choose_again(r);
  video.svideo = true;
}

void obj_game::on_room_end() {
  if (video.svideo) end_video_coin_burst(*this);
}

}  // namespace runner
