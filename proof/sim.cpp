#include "proof/sim.h"

#include <algorithm>
#include <cmath>

#include "runner/hazards/leaper.h"
#include "runner/hazards/obj_fish.h"

namespace proof {

namespace {

constexpr double kBulletMargin = 1;  // a pixel of room around every bullet
constexpr int kPhantoms = 3;
// A leaper's ways, by the game's own numbers for them.
constexpr double kLeapReach = runner::obj_fish::kReach;  // px either way that wake it, from above it
constexpr double kLeapFull = runner::leaper::kFullSpeed;
constexpr double kLeapSlowest = runner::leaper::kSlowest;
constexpr double kLeapBrakeLook = runner::leaper::kBrakeLook;
constexpr double kLeapTopWithin = runner::leaper::kTopWithin;
constexpr double kLeapNear = 1200;  // px: beyond this a leaper can no longer reach the runner
constexpr double kFar = 1e9;

Box leaper_box(const ShapeTable& shapes, double x, double y, int turns) {
  const auto& table = shapes.leaper_by_turn;
  const Shape& s = table[static_cast<std::size_t>(std::min<int>(turns, static_cast<int>(table.size()) - 1))];
  return {s.left + x, s.top + y, s.right + x, s.bottom + y};
}

// One step of a watching leaper, then its motion; as the game's leaper runs it.
void step_leaper(const SimWorld& w, const ShapeTable& shapes, const Box& runner, double x, double start_y,
                 Leap& l) {
  auto top_within = [&](double d) { return w.marker_or_solid(leaper_box(shapes, x, l.y - d, l.turns)); };
  if (runner.overlaps(Box{x - kLeapReach, -kFar, x + kLeapReach, l.y})) l.shoot = 1;
  double vspeed = 0;
  if (l.up == 1) {
    if (top_within(kLeapBrakeLook * l.spd) && l.spd > kLeapSlowest) {
      l.spd -= 1;
      ++l.turns;
    }
    if (l.shoot == 1) vspeed = -l.spd;
  } else {
    if (l.spd < kLeapFull) {
      l.spd += 1;
      ++l.turns;
    }
    if (l.shoot == 1) vspeed = l.spd;
    if (l.y >= start_y) {
      l.up = 1;
      l.turns = 0;
      l.shoot = 0;
    }
  }
  if (top_within(kLeapTopWithin)) l.up = 0;
  if (l.shoot == 0) vspeed = 0;
  l.y += vspeed;
}

int sign(double v) {
  return (v > 0) - (v < 0);
}

Box grown(Box b, double m) {
  return {b.left - m, b.top - m, b.right + m, b.bottom + m};
}

}  // namespace

Box body_box(const SimWorld& w, const Body& b, double dx, double dy) {
  const double x = b.x + dx, y = b.y + dy;
  const Shape& s = w.runner_shape();
  return {s.left + x, s.top + y, s.right + x, s.bottom + y};
}

bool standing(const SimWorld& w, const Body& b) {
  return w.solid(body_box(w, b, 0, 1));
}

void move_body(const SimWorld& w, Body& b, Input in) {
  const int key_jump = in.press ? 1 : 0;
  if (in.release) b.vsp /= kJumpCut;
  // A jump in the air against a wall turns the run; the wall and the air are last frame's.
  if (b.wall == 1 && b.in_air == 1 && key_jump == 1) b.dir = -b.dir;
  if (key_jump == 1 && (b.in_air == 0 || b.wall == 1)) b.vsp = -kJumpSpeed;
  int hsp = b.dir * static_cast<int>(kRunSpeed);
  const double add = b.dir == 1 ? -kLookAhead : kLookAhead;
  b.in_air = w.solid(body_box(w, b, 0, 1)) ? 0 : 1;
  if (b.vsp < kMaxFall) b.vsp += kGravity;
  if (w.solid(body_box(w, b, 0, b.vsp))) {
    for (int n = 0; n < kMaxApproach && !w.solid(body_box(w, b, 0, sign(b.vsp))); ++n) b.y += sign(b.vsp);
    b.vsp = 0;
  }
  b.y += b.vsp;
  if (w.solid(body_box(w, b, hsp, 0)) || w.fill_at(runner::fill_probe_x(b.x, hsp, add), b.y)) {
    const int d = sign(hsp);
    const int from = b.x;
    for (int n = 0; n < kMaxApproach; ++n) {
      if (w.solid(body_box(w, b, d, 0)) || w.fill_at(runner::fill_probe_x(b.x, d, add), b.y)) break;
      b.x += d;
    }
    if ((b.x - from) % static_cast<int>(kRunSpeed) != 0) b.off_grid = true;
    hsp = 0;
  }
  b.x += hsp;
  b.wall = hsp == 0 ? 1 : 0;
  b.hsp = hsp;
}

bool advance(const SimWorld& w, const ShapeTable& shapes, Runner& r, Input in) {
  move_body(w, r.body, in);
  const Box me = body_box(w, r.body);
  const auto& cannons = w.cannons();
  // Shots already flying age by a frame; a cannon whose box the runner is in fires now.
  for (int i = 0; i < r.shot_count; ++i) ++r.shots[static_cast<std::size_t>(i)].age;
  for (std::size_t g = 0; g < cannons.size() && g < kMaxGuns; ++g) {
    std::uint64_t& word = r.fired[g / 64];
    const std::uint64_t bit = std::uint64_t{1} << (g % 64);
    if (word & bit) continue;
    const Gun& gun = shapes.guns.at(cannons[g].kind);
    const Box trigger{cannons[g].x + gun.trigger.left, cannons[g].y + gun.trigger.top,
                      cannons[g].x + gun.trigger.right, cannons[g].y + gun.trigger.bottom};
    if (!trigger.overlaps(me)) continue;
    word |= bit;
    if (r.shot_count < kMaxShots)
      r.shots[r.shot_count++] = Shot{static_cast<std::uint16_t>(g), 0, (1u << kPhantoms) - 1};
  }
  const double room_left = r.body.x - kRunnerScreenX;
  bool hit = false;
  for (int i = 0; i < r.shot_count; ++i) {
    Shot& s = r.shots[static_cast<std::size_t>(i)];
    const Cannon& c = cannons[s.gun];
    const Gun& gun = shapes.guns.at(c.kind);
    for (int p = 0; p < kPhantoms; ++p) {
      if (!(s.alive & (1u << p))) continue;
      // On time it has flown age + 1 frames; the early one a frame more, the late one less
      // (and is not there yet in the frame the cannon fires).
      if (p == 2 && s.age == 0) continue;
      const double steps = s.age + (p == 0 ? 1 : p == 1 ? 2 : 0);
      const double bx = c.x + gun.vx * steps, by = c.y + gun.muzzle_dy + gun.vy * steps;
      const Box b{gun.bullet.left + bx, gun.bullet.top + by, gun.bullet.right + bx, gun.bullet.bottom + by};
      const bool outside =
          b.right <= room_left || b.left >= room_left + kRoomWidth || b.bottom <= 0 || b.top >= kRoomHeight;
      if (outside) {
        s.alive = static_cast<std::uint8_t>(s.alive & ~(1u << p));
        continue;
      }
      if (grown(b, kBulletMargin).overlaps(me)) hit = true;
      if (w.solid(b)) s.alive = static_cast<std::uint8_t>(s.alive & ~(1u << p));
    }
  }
  int kept = 0;
  for (int i = 0; i < r.shot_count; ++i)
    if (r.shots[static_cast<std::size_t>(i)].alive)
      r.shots[static_cast<std::size_t>(kept++)] = r.shots[static_cast<std::size_t>(i)];
  r.shot_count = static_cast<std::uint8_t>(kept);
  // The watching leapers near the runner.
  const auto& leapers = w.leapers();
  for (std::size_t i = 0; i < leapers.size(); ++i) {
    const Leaper& lp = leapers[i];
    if (std::abs(lp.x - r.body.x) > kLeapNear) continue;
    int slot = -1;
    for (int j = 0; j < r.leap_count; ++j)
      if (r.leaps[static_cast<std::size_t>(j)].leaper == i) slot = j;
    Leap l = slot >= 0 ? r.leaps[static_cast<std::size_t>(slot)]
                       : Leap{static_cast<std::uint16_t>(i), lp.y, kLeapFull, 1, 0, 0};
    const Leap before = l;
    step_leaper(w, shapes, me, lp.x, lp.y, l);
    if (grown(leaper_box(shapes, lp.x, l.y, l.turns), kBulletMargin).overlaps(me)) hit = true;
    const bool changed = l.y != before.y || l.spd != before.spd || l.up != before.up ||
                         l.shoot != before.shoot || l.turns != before.turns;
    if (slot >= 0) {
      r.leaps[static_cast<std::size_t>(slot)] = l;
    } else if (changed && r.leap_count < kMaxLeaps) {
      r.leaps[r.leap_count++] = l;
    }
  }
  // Leapers left far behind can do nothing more.
  int kept_leaps = 0;
  for (int j = 0; j < r.leap_count; ++j) {
    const Leap& l = r.leaps[static_cast<std::size_t>(j)];
    if (std::abs(leapers[l.leaper].x - r.body.x) <= kLeapNear)
      r.leaps[static_cast<std::size_t>(kept_leaps++)] = l;
  }
  r.leap_count = static_cast<std::uint8_t>(kept_leaps);
  // Below the room's bottom the runner has left the room, which restarts it: the run is over.
  const bool left_room = me.top >= kRoomHeight || me.bottom <= 0;
  return !hit && !r.body.off_grid && !left_room && !w.lethal(me);
}

}  // namespace proof
