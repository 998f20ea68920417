/*
 * Runs the prize reel from spin to prize and back. c_l is the pool it steps through, characters
 * still locked mixed with piggy entries, c_u the owned characters and no the current place in the
 * pool. Each step either ticks the reel, slowing once s is 1, or holds the stopped entry for a
 * while and then settles it once. respin only raises r; the next step rebuilds the pool in
 * spin_start. A character won stays in c_l until that rebuild, because the drawing still reads it
 * through entry().
 */
#include "frontend/reel/obj_spin2win.h"

#include <algorithm>
#include <cmath>

#include "frontend/reel/obj_pig_slot.h"
#include "frontend/reel/reel_buttons.h"
#include "frontend/view_terms.h"
#include "runner/game.h"
#include "runner/init_game.h"
#include "runner/obj_cam.h"
#include "runner/obj_game.h"
#include "runner/particle_scripts.h"
#include "runner/roster.h"
#include "runner/save_files.h"
#include "services/build_settings.h"

namespace frontend {

namespace {

bool is_one_of(const std::string& id, std::initializer_list<std::string_view> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void play(engine::Room& rm, std::string_view name, int priority) {
  if (const engine::Sound* snd = runner::sound(rm, name)) rm.audio().play(*snd, priority, false);
}

}  // namespace

void obj_spin2win::on_create() {
  engine::Room& rm = room();
  runner::obj_game* g = runner::controller(rm);
  cha = runner::save::load_characters(runner::game(rm).char_file);
  if (g) {
    for (int i = 0; i < g->chars.c_length; ++i) {
      // An id missing from the map counts as owned, so only an explicit 0 goes into the pool.
      const std::string& id = g->chars.c[static_cast<std::size_t>(i)];
      (cha.number_or(id, 1) == 0 ? c_l : c_u).push_back(id);
    }
    g->picker.cha_count = 0;
  }
  depth = kReelDepth;
  image_speed = kReelAnimation;
  rm.create<obj_stop>(0, 0);
  const ViewTerms v = view_terms(rm);
  y = v.T - kReelStartAbove;
  x = v.CX;
}

const std::string& obj_spin2win::entry() const {
  static const std::string none;
  if (c_l.empty()) return none;
  // The modulo keeps the index valid when the pool has shrunk. The reference points into c_l, so
  // it must not be held across a change of the pool.
  return c_l[static_cast<std::size_t>(no) % c_l.size()];
}

void obj_spin2win::end_confetti() {
  room().particles().destroy_system(Sname);
  Sname = engine::kNoParticles;
}

void obj_spin2win::on_room_end() {
  end_confetti();
}

bool obj_spin2win::respin() {
  end_confetti();
  engine::Room& rm = room();
  // One stop button at a time: while one exists no new spin is started, though the confetti is
  // already gone.
  if (rm.count<obj_stop>() > 0) return false;
  r = 1;
  rm.create<obj_stop>(0, 0);
  return true;
}

void obj_spin2win::spin_start() {
  engine::Room& rm = room();
  runner::obj_game* g = runner::controller(rm);
  if (a != -1 && g) {
    // This must come before the shuffle, while no still points at the character won; afterwards
    // the erase would hit another entry.
    c_u.push_back(g->chars.c[static_cast<std::size_t>(a)]);
    if (no < static_cast<int>(c_l.size())) c_l.erase(c_l.begin() + no);
    g->picker.cha_count = 0;
    a = -1;
  }
  // Clearing set lets a new piggy be drawn, and clearing h lets the reel hold and settle again.
  pig_i = set = amount = flip = hold = pig = h = 0;
  // A Fisher-Yates shuffle: each place from the end swaps with a random one at or before it.
  for (std::size_t i = c_l.size(); i > 1; --i)
    std::swap(c_l[i - 1], c_l[static_cast<std::size_t>(rm.rng().irandom(static_cast<int>(i) - 1))]);

  runner::Game& host = runner::game(rm);
  engine::ds::Map sett = runner::save::load_settings(host.game_file, rm.clock().now(), rm.rng());
  const int k = static_cast<int>(runner::save::read_count(sett, "spin"));
  // The count is stored before the outcome is known, so a spin left halfway still counts. k keeps
  // the number of spins before this one.
  sett.set("spin", k + 1);
  runner::save::store(host.saves, host.game_file, sett);

  if (k > 0) {
    int n = std::min(k, kMostPiggies);
    const int len = static_cast<int>(c_l.size());
    // With one entry or none in the pool n can fall to 0 or below; both loops then do nothing.
    if (n > len && n > 5) n = len - 1;
    // Clears piggies left from the spin before: for n = 3, up to two come out and three go in.
    for (int i = 0; i < n - 1; ++i) {
      const auto it = std::find(c_l.begin(), c_l.end(), kPiggyEntry);
      if (it == c_l.end()) break;
      c_l.erase(it);
    }
    for (int i = 0; i < n; ++i) {
      // The size grows with each insertion, which spreads the piggies out: 3 into 9 characters
      // land at places 0, 3 and 7.
      const auto at = static_cast<std::size_t>(i * static_cast<int>(c_l.size()) / n);
      c_l.insert(c_l.begin() + static_cast<std::ptrdiff_t>(at), std::string(kPiggyEntry));
    }
  } else {
    // On the very first spin this entry is taken out of the pool.
    const auto it = std::find(c_l.begin(), c_l.end(), kNeverFirst);
    if (it != c_l.end()) c_l.erase(it);
  }
  // The reel must always have something to step through: once every character is won,
  // it holds piggy prizes alone.
  if (c_l.empty()) c_l.emplace_back(kPiggyEntry);
  spin_speed = kFreeSpinDelay;
  spin = 0;
  s = p = r = 0;
  slowed = 0;
  if (no >= static_cast<int>(c_l.size())) no = 0;
}

void obj_spin2win::step_reel() {
  // spin counts the steps waited since the last tick, so a delay of 4 moves the reel on every
  // fifth step.
  if (spin < spin_speed) {
    spin += 1;
    return;
  }
  no = (no + 1) % static_cast<int>(c_l.size());
  play(room(), "snd_ui_tick", kTickPriority);
  if (s == 1) {
    // Each tick closes a fixed fraction of the gap to the stopped delay, so the ticks come further
    // and further apart.
    spin_speed += (kStoppedDelay - spin_speed) / kSlowDown;
    ++slowed;
  }
  spin = 0;
}

void obj_spin2win::hold_step() {
  const runner::obj_game* g = runner::controller(room());
  if (hold < kHoldFrames) {
    p = 1;
    ++hold;
    const double U = static_cast<double>(c_u.size());
    const double roster = g ? g->chars.c_length : 0;
    const int len = static_cast<int>(c_l.size());
    // While the player owns few characters the rarest are stepped past.
    if (U < roster / 2) {
      if (is_one_of(entry(), {"nyan", "sock", "gamegirl1"})) no = (no + 1) % len;
      if (U < roster / 3 && is_one_of(entry(), {"can", "tea", "norrit"})) no = (no + 1) % len;
    }
    return;
  }
  p = 0;
  // Stops hold_step from running again, so a spin pays out once, and switches the drawing from the
  // silhouette to the prize.
  h = 1;
  settle();
}

void obj_spin2win::settle() {
  engine::Room& rm = room();
  runner::obj_game* g = runner::controller(rm);
  if (entry() == kPiggyEntry) {
    win_piggy();
  } else {
    win_character();
  }
  if (g) runner::ini_score(*g);
  // The first prize creates the row of buttons, the outer two following the centre one. Later
  // prizes find it there and only reset the win-again button.
  if (rm.count<obj_new_cha>() == 0) {
    if (obj_new_cha* centre = rm.create<obj_new_cha>(0, 0)) {
      if (auto* again = rm.create<obj_win_again>(0, 0)) again->follow(*centre, kRowPitch);
      if (auto* share = rm.create<obj_share_new_cha>(0, 0)) share->follow(*centre, -kRowPitch);
    }
  } else {
    rm.each<obj_win_again>([](obj_win_again& b) { b.change = 0; });
  }
  p = 1;
}

void obj_spin2win::win_character() {
  engine::Room& rm = room();
  runner::obj_game* g = runner::controller(rm);
  pig = 0;
  if (!g) return;
  const std::string id = entry();
  int i = 1;
  while (i < g->chars.c_length && g->chars.c[static_cast<std::size_t>(i)] != id) ++i;
  if (i >= g->chars.c_length) return;
  // Remembered for spin_start, which moves the character from c_l to c_u.
  a = i;
  if (runner::obj_cam* cam = runner::carrier(rm)) cam->c = i;
  cha.set("c", i);
  cha.set(id, 1);
  runner::Game& host = runner::game(rm);
  runner::save::store(host.saves, host.char_file, cha);
  runner::charater_names(id, name);
  services::Achievements& ach = *runner::game(rm).services.achievements;
  if (ach.available()) {
    // Progress is in percent of 10, 20 and 30 characters: a U of 15 posts 75 and 50. The limits
    // skip a goal once U is past it, so no value exceeds 100.
    const double U = static_cast<double>(c_u.size());
    const services::OsGroup os = g->display.os;
    using services::build_settings::achievement_id;
    if (U <= 10) ach.post_achievement(achievement_id("Char10", os), U * 10);
    if (U <= 20) ach.post_achievement(achievement_id("Char20", os), U * 10 / 2);
    if (U <= 30) ach.post_achievement(achievement_id("Char30", os), U * 10 / 3);
  }
  end_confetti();
  Sname = runner::scr_particle_con(rm).Sname;
  play(rm, "ui_yay", kPrizePriority);
  // A character is finished at once, while after a piggy flip turns 2 only when the pig leaves.
  flip = 2;
}

void obj_spin2win::win_piggy() {
  engine::Room& rm = room();
  // Tier and amount are drawn once per spin, and obj_pig_slot copies them when it is created.
  if (set == 0) {
    // The repeats are the odds: tier 0 comes up 3 times in 8, tier 1 twice, and tiers 2 to 4 once
    // each.
    pig_i = rm.rng().choose({0, 0, 0, 1, 1, 2, 3, 4});
    amount = kPiggyTiers[pig_i].coins[rm.rng().irandom(1)];
    set = 1;
    pig = 1;
  }
  if (amount >= kCelebratedPiggy) {
    end_confetti();
    Sname = runner::scr_particle_con(rm).Sname;
    play(rm, "ui_yay", kPrizePriority);
  } else {
    play(rm, "snd_o_well", kPrizePriority);
  }
}

void obj_spin2win::on_step() {
  engine::Room& rm = room();
  // The rebuild comes first, so the tick below already uses the new pool and delay.
  if (r == 1) spin_start();
  // The easing only approaches the stopped delay, so being close enough counts as stopped.
  if (spin_speed < kStoppedDelay && kStoppedDelay - spin_speed > kRealsEqualWithin) {
    step_reel();
  } else if (h == 0) {
    hold_step();
  }
  const ViewTerms v = view_terms(rm);
  const runner::obj_game* g = runner::controller(rm);
  const double target = g && g->screen.game_mode == runner::mode_spin ? v.H / 2 : v.T - kReelStartAbove;
  y += (target - y) * kReelEase;
  x = v.CX;
}

void obj_spin2win::on_draw(engine::Canvas& canvas) {
  engine::Room& rm = room();
  const runner::obj_game* g = runner::controller(rm);
  const int frame = static_cast<int>(std::floor(image_index));
  if (const engine::Sprite* f = runner::sprite(rm, "s_reel"))
    canvas.draw_sprite(*f, 0, x, y, kReelScale, kReelScale);
  const std::string& id = entry();
  const bool piggy = id == kPiggyEntry;
  if (h != 1) {
    const engine::Sprite* sp = runner::sprite(rm, piggy ? "s_piggy" : "s_" + id);
    if (!sp) sp = runner::sprite(rm, "s_zorbel");
    if (!sp) return;
    // The fog state found here is put back after the silhouette, so later drawing is unaffected.
    const bool was = canvas.fog();
    canvas.set_fog(true);
    // The frame comes from the reel's own animation and is wrapped to the sprite's length: frame 7
    // of a 4-frame sprite shows 3. The max avoids dividing by zero.
    canvas.draw_sprite(*sp, frame % std::max(1, sp->frame_count()), x, piggy ? y - kPiggyLift : y, kReelScale,
                       kReelScale);
    canvas.set_fog(was);
    return;
  }
  if (!g) return;
  engine::TextStyle style;
  style.halign = engine::HAlign::center;
  if (!piggy) {
    style.font = &g->fonts.font_big;
    style.xscale = style.yscale = 4;
    canvas.draw_text(x, y - kPrizeTitleAbove, name, style);
    const engine::Sprite* sp = runner::sprite(rm, "s_" + id);
    if (!sp) sp = runner::sprite(rm, "s_zorbel");
    if (!sp) return;
    const int fr = frame % std::max(1, sp->frame_count());
    // Only the body takes the picked colour; the face is drawn over it untinted.
    if (id == "jellybean") {
      canvas.draw_sprite(*sp, fr, x, y, kReelScale, kReelScale, 0,
                         engine::Color::from_bgr(g->chars.pick_color));
      if (const engine::Sprite* face = runner::sprite(rm, "s_jellybean_face"))
        canvas.draw_sprite(*face, fr % std::max(1, face->frame_count()), x, y, kReelScale, kReelScale);
    } else {
      canvas.draw_sprite(*sp, fr, x, y, kReelScale, kReelScale);
    }
    return;
  }
  if (const engine::Sprite* sp = runner::sprite(rm, "s_piggy"))
    canvas.draw_sprite(*sp, pig_i, x, y - kPiggyLift, kReelScale, kReelScale);
  style.font = &g->fonts.font_ex_small_w;
  style.xscale = style.yscale = kReelScale;
  // White on a light pig needs a dark edge to read: the same text in black a pixel below.
  style.color = engine::kBlack;
  canvas.draw_text(x, y - kPrizeCoinsAbove + kReelScale, "$" + std::to_string(amount), style);
  style.color = engine::kWhite;
  canvas.draw_text(x, y - kPrizeCoinsAbove, "$" + std::to_string(amount), style);
}

}  // namespace frontend
