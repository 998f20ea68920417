/*
 * Moves a pig through its pour as a small state machine shared by the reel's pig and the payday's.
 * In it, a is the phase (0 waiting, 1 turned over and shaking, 2 turning back and leaving) and s
 * the stroke within a shake (0 down, 1 pour, 2 up). A subclass calls fill once, then on each step
 * count_frame, free_old_bursts and either its waiting code or step_flipped. The subclasses differ
 * in what starts the pour, where it may begin and how the score is kept.
 */
#include "frontend/reel/obj_pig_slot.h"

#include <cmath>
#include <limits>

#include "frontend/reel/obj_spin2win.h"
#include "frontend/reel/reel_buttons.h"
#include "frontend/view_terms.h"
#include "runner/fonts.h"
#include "runner/game.h"
#include "runner/init_game.h"
#include "runner/obj_cam.h"
#include "runner/obj_game.h"
#include "runner/particle_scripts.h"

namespace frontend {

// A quarter, so that the fifth shake takes the remainder. For 9 coins the share is 2 and the pours
// are 2, 2, 2, 2, 1; for 10 it is 3 and they are 3, 3, 3, 1, 0.
int pour_share(int amount) {
  return static_cast<int>(std::round(amount / 4.0));
}

Pour next_pour(int left, int minus) {
  // A pour smaller than the share is silent, the empty one included.
  if (left - minus >= 0) return {minus, true};
  return {left, false};
}

void PouringPig::fill(int coins, engine::Color tint) {
  col = tint;
  image_blend = tint;
  image_speed = kPigAnimation;
  image_xscale = image_yscale = kPigScale;
  depth = kPigDepth;
  p_a = p_s = coins;
  minus = pour_share(coins);
  shaking = kPigShakes;
  s = a = 0;
  sprite_index = runner::sprite(room(), "s_pig");
}

void PouringPig::pour(bool save) {
  engine::Room& r = room();
  const Pour out = next_pour(p_a, minus);
  if (out.sound)
    if (const engine::Sound* snd = runner::sound(r, "snd_money_shake"))
      r.audio().play(*snd, kShakePriority, false);
  if (out.coins > 0) {
    // The burst before is stamped when it is replaced, not when it was made, so its coins have had
    // at least their full life when free_old_bursts removes it.
    if (Sname != engine::kNoParticles) old_.push_back({Sname, frames_});
    Sname = runner::scr_particle_coin(r, x, y + kCoinBurstBelow, -kCoinLineX, -kCoinLineY, kCoinLineX,
                                      kCoinLineY, out.coins)
                .Sname;
  }
  r.set_score(r.score() + out.coins);
  runner::obj_game* g = runner::controller(r);
  if (save && g) {
    runner::ini_score(*g);
  } else if (runner::obj_cam* cam = runner::carrier(r)) {
    // Without saving, the new score is handed to the carrier instead of being written out.
    cam->s = r.score();
  }
  p_a -= out.coins;
  pours.push_back(out.coins);
}

void PouringPig::end_latest_burst() {
  room().particles().destroy_system(Sname);
  Sname = engine::kNoParticles;
}

void PouringPig::free_old_bursts(bool all) {
  engine::ParticleWorld& pw = room().particles();
  std::erase_if(old_, [&](const Burst& burst) {
    if (!all && frames_ - burst.made < kCoinLife) return false;
    pw.destroy_system(burst.system);
    return true;
  });
}

void PouringPig::on_room_end() {
  free_old_bursts(true);
  end_latest_burst();
}

void PouringPig::on_destroy() {
  free_old_bursts(true);
  end_latest_burst();
}

void PouringPig::on_draw(engine::Canvas& canvas) {
  draw_self(canvas);
  const runner::obj_game* g = runner::controller(room());
  if (!g) return;
  engine::TextStyle style;
  style.font = &g->fonts.font_big;
  style.halign = engine::HAlign::center;
  style.valign = engine::VAlign::middle;
  style.xscale = style.yscale = kPigScale;
  canvas.draw_text(x, y + p, std::string(runner::kCoinGlyph) + std::to_string(p_a), style);
}

void PouringPig::stand_at(double cx) {
  x = cx - kPigSide;
  // Only frames 0 and 1 are the idle animation; frame 2 is kept for the turned pig.
  if (image_index >= 2) image_index = 0;
  p = static_cast<int>(std::floor(image_index)) == 1 ? kPigBob : 0;
}

void PouringPig::step_flipped(double cx, double cy, double pour_below, double bottom, bool save) {
  engine::Room& r = room();
  if (a == 1) {
    p = 0;
    // The ease covers a fifth of the remaining angle per frame and never quite reaches 180, hence
    // the threshold of 179: from 0 degrees it is passed on the 24th frame.
    image_angle += (kPigUpright - image_angle) * kPigTurnEase;
    if (image_angle > 90) x = cx + kPigSide;
    if (image_angle < kPigPoursFrom) {
      image_index = 2;
      image_speed = 0;
      return;
    }
    if (shaking <= -1) return;
    if (s == 0) {
      y += (cy + kPigDrop - y) * kPigTurnEase;
      // The reel's pig passes the lowest double here, so its down stroke lasts one frame; the
      // payday's pig must first sink below its line.
      if (y > pour_below) s = 1;
    } else if (s == 1) {
      --shaking;
      pour(save);
      s = 2;
    } else {
      y += (cy - y) * kPigTurnEase;
      if (y < cy + 1) {
        if (shaking > 0) {
          s = 0;
        } else {
          a = 2;
          end_latest_burst();
        }
      }
    }
    return;
  }
  image_angle += (0 - image_angle) * kPigTurnEase;
  if (image_angle < 90) x = cx - kPigSide;
  if (image_angle < 1) {
    if (b == 0) {
      // The toast gets p_s, the full amount, since p_a has been poured down by now. The flag b
      // keeps it to one toast while this branch runs on each frame of the drop.
      if (const auto& toast = runner::game(r).front_end.toast_added) toast(r, p_s);
      b = 1;
    }
    y += (bottom + kPigLeaveBelow - y) * kPigEase;
    leaving();
    // The limit lies short of the point eased towards, which the pig would never pass.
    if (y > bottom + kPigGoneBelow) r.destroy(*this);
  }
}

void obj_pig_slot::on_create() {
  const obj_spin2win* reel = reel_of(room());
  // Tier and amount are read once, so the reel must have drawn its prize before this pig is
  // created.
  const int tier = reel ? reel->pig_i : 0;
  const PiggyTier& t = kPiggyTiers[tier];
  fill(reel ? reel->amount : 0, engine::Color::rgb(t.r, t.g, t.b));
}

void obj_pig_slot::on_step() {
  engine::Room& r = room();
  count_frame();
  free_old_bursts(false);
  obj_spin2win* reel = reel_of(r);
  if (!reel) return;
  const double rx = reel->x, ry = reel->y;
  if (a == 0) {
    stand_at(rx);
    y += (ry - y) * kPigEase;
    // No press is needed here: being within a pixel of the slot starts the turn.
    if (std::abs(y - ry) < 1) a = 1;
    return;
  }
  const ViewTerms v = view_terms(r);
  step_flipped(rx, ry, std::numeric_limits<double>::lowest(), v.T + v.H, true);
}

void obj_pig_slot::leaving() {
  if (obj_spin2win* reel = reel_of(room())) {
    reel->flip = 2;
    reel->pig = 0;
  }
}

}  // namespace frontend
