// The controller's drawing (HUD, logo, picker title, debug aids) and its desktop keys.
#include <cmath>
#include <cstdio>

#include "engine/time/date.h"
#include "runner/fonts.h"
#include "runner/game.h"
#include "runner/obj_cam.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"

namespace runner {

namespace {

constexpr double kHudScale = 4;
constexpr double kHudSlideEase = 1.0 / 10.0;
constexpr double kHudHidden = 300;
constexpr double kPopFrames = 7;
constexpr double kPopSpeed = 0.5;
constexpr double kHintSpeed = 0.1;
constexpr double kCornerHalf = 4;
constexpr double kPickerTitleLift = 128;
constexpr int kTickPriority = 3;
constexpr double kMarkerOffset = 8;

// Rounds to the nearest whole number, halves away from zero: 12.5 becomes 13.
std::string whole(double v) {
  return std::to_string(static_cast<long long>(std::llround(v)));
}

// Keeps six significant digits, so a date such as 45000.123 shows as 45000.1.
std::string real(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

// Only a stored value of exactly 1 counts as unlocked; an id absent from the map adds nothing.
int unlocked_count(const engine::ds::Map& m, const Characters& chars) {
  int n = 0;
  for (int i = 0; i < chars.c_length; ++i)
    n += m.number_or(chars.c[static_cast<std::size_t>(i)], 0) == 1 ? 1 : 0;
  return n;
}

// A negative xscale mirrors the plate, which lets one sprite serve both top corners. Without the
// sprite the text is drawn with no plate.
void draw_plate(engine::Canvas& canvas, const engine::Room& room, double x, double y, double xscale) {
  if (const engine::Sprite* ui = sprite(room, "s_ui")) canvas.draw_sprite(*ui, 0, x, y, xscale, kHudScale);
}

}  // namespace

void obj_game::on_draw_gui(engine::Canvas& canvas) {
  engine::Room& r = room();
  const double gw = r.gui_width(), gh = r.gui_height();
  const obj_player* p = runner_of(r);

  if (!screen.credits) {
    // sx is how far the HUD is pushed up. Credits throw it to 300 at once, and on leaving them it
    // slides back by a tenth of the gap per draw: 300, then 270.1, then 243.19.
    hud.sx += (1 - hud.sx) * kHudSlideEase;
  } else {
    hud.sx = kHudHidden;
  }
  const double sx = hud.sx;
  const engine::Font& font_big = fonts.font_big;

  // Coins, right-aligned, on a plate that grows with the number.
  const std::string coins = kCoinGlyph + whole(r.score());
  // The font measures unscaled text, so the width is multiplied by the draw scale. The plate's
  // anchor then lies 20 pixels left of the first glyph, whatever the number's length.
  const double coins_w = font_big.width(coins) * kHudScale;
  draw_plate(canvas, r, gw - (coins_w + 30), -sx, kHudScale);
  canvas.draw_text(gw - 10, 6 - sx, coins,
                   {&font_big, engine::HAlign::right, engine::VAlign::top, kHudScale, kHudScale});

  // Distance, best or the unlocked count on the left.
  std::string left;
  if (screen.game_mode == mode_run) {
    left = whole(run.distance);
    if (run.distance > run.hi_score) {
      left = star_glyph(run.star) + left;
      // Half a frame per draw makes the pop last 14 draws from 0, two for each frame index. hi_i
      // then stays at 7, so it plays once.
      if (hud.hi_i < kPopFrames) {
        if (const engine::Sprite* pop = sprite(r, "s_pop"))
          canvas.draw_sprite(*pop, static_cast<int>(hud.hi_i) % std::max(1, pop->frame_count()), 26, 27 - sx,
                             kHudScale, kHudScale);
        hud.hi_i += kPopSpeed;
      }
    }
  } else if (screen.game_mode == mode_picker) {
    // A count of 0 means not counted yet, so the map is walked once and the result kept. Modes
    // other than run, picker and spin reset it, which makes the next visit count afresh.
    if (picker.cha_count == 0) picker.cha_count = unlocked_count(picker.cha, chars);
    left = std::to_string(picker.cha_count) + "/" + std::to_string(chars.c_length);
  } else if (screen.game_mode == mode_spin) {
    const auto& hook = game(r).front_end.reel_characters;
    const engine::ds::Map* reel = hook ? hook(r) : nullptr;
    // The reel's map comes through a hook that may be unset or return null; the count then stays 0
    // and is tried again on the next draw.
    if (picker.cha_count == 0 && reel) picker.cha_count = unlocked_count(*reel, chars);
    left = std::to_string(picker.cha_count) + "/" + std::to_string(chars.c_length);
  } else {
    left = star_glyph(run.star) + whole(run.hi_score);
    picker.cha_count = 0;
  }
  // After the runner is gone, a run that equalled or beat the best replaces whatever the mode
  // chose above with its own distance.
  if (!p && run.distance >= run.hi_score) left = star_glyph(run.star) + whole(run.distance);

  // The hint shows only while a tutorial runner stands still. At 0.1 per draw each frame lasts
  // about ten draws.
  if (p && run.tut && p->hsp == 0) {
    if (const engine::Sprite* hint = sprite(r, "spr_tut")) {
      hud.tut_frame += kHintSpeed;
      const int n = std::max(1, hint->frame_count());
      canvas.draw_sprite(*hint, static_cast<int>(hud.tut_frame) % n, gw / 2, gh * 3 / 4, kHudScale,
                         kHudScale);
    }
  }

  const double left_w = font_big.width(left) * kHudScale;
  // The text begins at 10, so this anchor lies 18 pixels beyond its end, and the mirrored plate
  // reaches back under it.
  draw_plate(canvas, r, left_w + 28, -sx, -kHudScale);
  canvas.draw_text(10, 6 - sx, left,
                   {&font_big, engine::HAlign::left, engine::VAlign::top, kHudScale, kHudScale});

  if (debug.debuging) {
    const Game& host = game(r);
    const obj_cam* cam = carrier(r);
    const std::string text =
        "CLOCK " + std::to_string(stream.clock) + "#FPS " + real(r.measured_fps()) + "#INSTANCES" +
        std::to_string(r.instance_count()) + "#TILES" + std::to_string(r.tiles().count()) + "#NETWORK " +
        (host.services.platform->reachable() ? "1" : "0") + "#VIDEO " +
        (host.services.video->available() ? "1" : "0") + "#level:" + stream.current_level + "#PAY " +
        real(cam ? cam->pay_amount : 0) + "#DAY " + std::to_string(cam ? cam->pay_dn : 0) + "#PAY_DATE " +
        real(cam ? cam->pay_date : 0) + "#TUT " + std::to_string(run.tut ? 1 : 0);
    canvas.draw_text(10, 50, text,
                     {&fonts.font_ex_small, engine::HAlign::left, engine::VAlign::top, kHudScale, kHudScale,
                      engine::kBlack});
  }

  // Each square is centred on a corner, so only a 4 by 4 quarter of it falls inside the GUI.
  for (double cx : {0.0, gw}) {
    for (double cy : {0.0, gh}) {
      canvas.fill_rect(cx - kCornerHalf, cy - kCornerHalf, cx + kCornerHalf, cy + kCornerHalf,
                       engine::kBlack);
    }
  }
}

void obj_game::on_draw(engine::Canvas& canvas) {
  engine::Room& r = room();
  const obj_player* p = runner_of(r);
  if (debug.debuging && screen.game_mode == mode_run) {
    double mx = r.width() - 32;
    // The line stands 32 pixels inside the right edge and shifts 8 against the running direction,
    // but only with the runner off a wall and the stream at step 0.
    if (run.player && p && p->wall == 0 && stream.step == 0)
      mx = p->run_direction == 1 ? r.width() - 32 - kMarkerOffset : r.width() - 32 + kMarkerOffset;
    canvas.draw_line(mx, 0, mx, r.height(), 1, engine::kRed);
  }
  if (hud.logo_y > 0) {
    if (const engine::Sprite* logo = sprite(r, "s_logo")) {
      const engine::View& view = r.view(1);
      canvas.draw_sprite(*logo, 0, view.x + view.w / 2, hud.logo_y, hud.logo_w, hud.logo_w);
    }
  }
  if (screen.game_mode == mode_picker) {
    const std::string& id = chars.c[static_cast<std::size_t>(chars.selected)];
    charater_names(id, picker.name);
    const auto& hook = game(r).front_end.picker_button_x;
    const auto bx = hook ? hook(r) : std::nullopt;
    // The title needs both a button position from the hook and a runner, whose height places it.
    if (bx && p) {
      canvas.draw_text(
          *bx, p->y - kPickerTitleLift, picker.name,
          {&fonts.font_big, engine::HAlign::center, engine::VAlign::middle, kHudScale, kHudScale});
    }
    // Comparing with the last id plays the tick once per change. on_create stores the selected id
    // there, so opening the picker unchanged is silent.
    if (id != picker.last_name) {
      if (const engine::Sound* tick = sound(r, "snd_ui_tick")) r.audio().play(*tick, kTickPriority, false);
      picker.last_name = id;
    }
  }
}

// "zorbel_hop_" + month, day, year, hour, minute, second (local time, no padding) + ".png".
std::filesystem::path screenshot_path(const std::filesystem::path& dir, double now_days) {
  // Day 25569 of this date count is 1 January 1970, where Unix time begins. A value of 25570.5
  // gives 1.5 * 86400 = 129600 seconds.
  const double unix_seconds = (now_days - 25569.0) * 86400.0;
  std::time_t t = static_cast<std::time_t>(std::floor(unix_seconds));
  std::tm local{};
  localtime_r(&t, &local);
  // tm_mon counts from 0 and tm_year from 1900, hence the additions. Without padding two moments
  // can share a name: 23 January and 3 December both begin with 123.
  const std::string stem = "zorbel_hop_" + std::to_string(local.tm_mon + 1) + std::to_string(local.tm_mday) +
                           std::to_string(local.tm_year + 1900) + std::to_string(local.tm_hour) +
                           std::to_string(local.tm_min) + std::to_string(local.tm_sec);
  return dir / (stem + ".png");
}

void obj_game::on_key_release(engine::Key key) {
  engine::Room& r = room();
  switch (key) {
    case engine::Key::f6:
      if (auto& save = game(r).app.save_screenshot) save(screenshot_path(r.workdir(), r.clock().now()));
      break;
    case engine::Key::s:
      // Wraps at 4 to match the four rates that on_step indexes with it.
      debug.slow = (debug.slow + 1) % 4;
      break;
    case engine::Key::r:
      r.restart_game();
      break;
    case engine::Key::d:
      debug.debuging = !debug.debuging;
      break;
    case engine::Key::escape:
      r.quit();
      break;
    // Nothing happens on release; on_step reads the press of space to start a run.
    case engine::Key::space:
    case engine::Key::count:
      break;
  }
}

}  // namespace runner
