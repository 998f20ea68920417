#pragma once
// The runner's frame, step for step as the game runs it (the press and release, the wall
// reversal, the jump, gravity, the pixel-by-pixel approach to floors, ceilings and walls,
// the solid fill 32 px ahead), in world coordinates: where the game moves the world by the
// runner's speed, the runner moves here. The cannons fire when the runner enters their box
// and their bullets fly; everything else that kills stands where the chunk put it.

#include <array>
#include <cstdint>

#include "proof/world.h"
#include "runner/obj_player.h"

namespace proof {

// The runner's own numbers.
inline constexpr double kRunSpeed = runner::kRunSpeed;
inline constexpr double kJumpSpeed = runner::kJumpSpeed;
inline constexpr double kGravity = runner::kGravity;
inline constexpr double kMaxFall = runner::kMaxFall;
inline constexpr double kJumpCut = runner::kJumpCut;
inline constexpr double kLookAhead = runner::kLookOffset;
inline constexpr int kMaxApproach = 64;  // pixels closed one by one at most

struct Body {
  int x = 0;  // world px; stays whole, the world moves by whole pixels
  double y = 0;
  double vsp = 0;
  int dir = 1;
  int in_air = 0;
  int wall = 0;
  int hsp = 0;  // this frame's horizontal speed, 0 when blocked
  // The approach to a wall moved the world by a part of a run step: the runner met a solid
  // fill 32 px ahead before any piece, and the world has left the 8-pixel grid the
  // streamer's columns are laid on. A crossing never does this.
  bool off_grid = false;
};

struct Input {
  bool press = false;
  bool release = false;
  bool operator==(const Input&) const = default;
};

// The runner's box, as the game shapes it, moved by (dx, dy).
Box body_box(const SimWorld& w, const Body& b, double dx = 0, double dy = 0);
bool standing(const SimWorld& w, const Body& b);

// The runner's own movement for one frame.
void move_body(const SimWorld& w, Body& b, Input in);

// A cannon's bullet, followed as three: on time, a frame early and a frame late, so that
// a crossing never depends on the exact frame the runner's box meets the trigger's edge.
struct Shot {
  std::uint16_t gun = 0;
  std::int16_t age = 0;    // frames since the cannon fired
  std::uint8_t alive = 0;  // one bit per phantom
};

inline constexpr int kMaxGuns = 512;
inline constexpr int kMaxShots = 8;
inline constexpr int kMaxLeaps = 6;

// A leaper the runner has woken, as long as the runner is near it.
struct Leap {
  std::uint16_t leaper = 0;
  double y = 0;
  double spd = 0;
  std::uint8_t up = 1;
  std::uint8_t shoot = 0;
  std::uint8_t turns = 0;  // of 18 degrees, since it last rested
};

struct Runner {
  Body body;
  std::array<std::uint64_t, kMaxGuns / 64> fired{};
  std::array<Shot, kMaxShots> shots{};
  std::uint8_t shot_count = 0;
  std::array<Leap, kMaxLeaps> leaps{};
  std::uint8_t leap_count = 0;
};

// One frame: the runner moves, the cannons fire, bullets fly. False when a life is lost.
bool advance(const SimWorld& w, const ShapeTable& shapes, Runner& r, Input in);

}  // namespace proof
