#include "frontend/overlay/obj_update.h"

#include <cmath>

#include "frontend/bubble.h"
#include "runner/fonts.h"
#include "runner/game.h"
#include "runner/obj_cam.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"

namespace frontend {

namespace {

constexpr double kEnterEase = 1.0 / 10.0;
constexpr double kExitGrowth = 1.0 / 10.0;
// The bubble has come in once it is within this of the centre (px), and is gone past the
// right edge by this much (px); it leaves from this far beyond the edge, speeding up.
constexpr double kCameIn = 1;
constexpr double kGonePast = 95;
constexpr double kExitLead = 100;
// The prize reel and the payday run in the modes below this; they show no best.
constexpr int kModesWithoutBest = -2;

// A message that holds the bubble once, for `frames` + 1 frames: shown while its latch is
// open, counting, then latched. True in the frames after it is over.
bool run_latched(int& show, int& time, int& over, int frames) {
  const bool was_over = over == 1;
  show = was_over ? 0 : 1;
  if (!was_over) ++time;
  if (time > frames) {
    over = 1;
    time = 0;
  }
  return was_over;
}

std::string whole(double v) {
  return std::to_string(static_cast<long long>(std::llround(v)));
}

}  // namespace

void obj_update::on_create() {
  xx = kParked;
}

std::string toast_text(int m, const ToastWorld& w, double added) {
  switch (m) {
    case toast_best:
      return "BEST " + runner::star_glyph(w.star) + whole(w.hi_score);
    case toast_coins:
      return runner::kCoinSign + whole(w.coins);
    case toast_beyond_best:
      return runner::star_glyph(w.star) + whole(w.distance);
    case toast_added:
      return std::string("+ ") + runner::kCoinSign + whole(added);
    case toast_to_star:
      return whole(w.next_star - w.distance) + " - " + runner::star_glyph(w.star + 1);
    case toast_to_best:
    default:
      return whole(w.hi_score - w.distance) + " - " + runner::star_glyph(w.star);
  }
}

std::string obj_update::text() const {
  return toast_text(m, seen_, added);
}

ToastWorld toast_world(const engine::Room& room) {
  ToastWorld w;
  const runner::obj_game* g = runner::controller(room);
  const runner::obj_cam* cam = runner::carrier(room);
  w.one_player = room.count<runner::obj_player>() == 1;
  if (g) {
    w.game_mode = g->screen.game_mode;
    w.distance = g->run.distance;
    w.hi_score = g->run.hi_score;
    w.du = g->run.du;
    w.star = g->run.star;
    w.next_star = g->run.next_star;
  }
  w.coins = room.score();
  w.last_score = cam ? cam->last_score : 0;
  w.portrait = runner::game(room).port == 1;
  w.screen_w = room.gui_width();
  return w;
}

// In while any message holds it, with one sound as it appears; out to the right, faster
// and faster, once none does, but only if it had come in.
std::string_view obj_update::slide(const ToastWorld& w) {
  std::string_view sound;
  const double half = w.screen_w / 2;
  if (showing()) {
    if (so == 0) {
      sound = m == toast_coins ? "snd_ui_100" : m == toast_best ? "" : "snd_ui_update";
      so = 1;
    }
    xx += (half - xx) * kEnterEase;
  } else if (xx > half - kCameIn) {
    xx += (xx + w.screen_w + kExitLead) * kExitGrowth;
    if (xx > w.screen_w + kGonePast) {
      xx = kParked;
      so = 0;
      if (added > 0) {
        added = 0;
        pa = 0;
      }
    }
  }
  return sound;
}

// Each rule may set the message; the last one to speak in a frame wins.
void obj_update::run_messages(ToastWorld& w) {
  if (added > 0) {
    m = toast_added;
    run_latched(show_a, time_a, pa, kAddedFrames);
  }
  if (w.one_player) {
    if (w.game_mode != runner::mode_run) return;
    const double d = w.distance, hi = w.hi_score;
    if (d < w.du + kProgressTail) {
      m = d > hi ? (d < kLastStarDistance ? toast_to_star : toast_beyond_best) : toast_to_best;
      show_d = d < w.du ? 1 : 0;
    }
    if (star_goal != w.star && d > hi) {
      m = toast_beyond_best;
      if (run_latched(show_h, time_h, p, kMilestoneFrames)) star_goal = w.star;
    }
    if (w.last_score < kFirstCoins && show_h == 0 && w.coins >= kFirstCoins) {
      m = toast_coins;
      if (run_latched(show_s, time_s, pm, kMilestoneFrames)) w.last_score = w.coins;
    }
    return;
  }
  // The run has ended: the results screen of a run short of the best shows the best,
  // unless coins just added hold the bubble; the reel and the payday show no best.
  if (show_a == 0 && w.hi_score > w.distance && w.game_mode > kModesWithoutBest) {
    show_hs = 1;
    m = toast_best;
  } else {
    show_hs = 0;
  }
  show_d = show_s = show_h = 0;
}

std::string_view obj_update::advance(ToastWorld& w) {
  const std::string_view sound = slide(w);
  run_messages(w);
  yy = w.portrait ? kBaselinePortrait : kBaselineLandscape;
  seen_ = w;
  return sound;
}

void obj_update::on_step() {
  engine::Room& r = room();
  ToastWorld w = toast_world(r);
  const std::string_view sound = advance(w);
  if (!sound.empty())
    if (const engine::Sound* s = runner::sound(r, sound)) r.audio().play(*s, kSoundPriority, false);
  if (runner::obj_cam* cam = runner::carrier(r)) cam->last_score = w.last_score;
}

void obj_update::on_draw_gui(engine::Canvas& canvas) {
  // The text follows the game up to the moment of drawing.
  ToastWorld now = toast_world(room());
  draw_toast_bubble(canvas, room(), xx, yy, toast_text(m, now, added));
}

}  // namespace frontend
