#pragma once
// The prize reel: one slot in the middle of the view stepping through the still-locked
// characters, shown as silhouettes, mixed with piggy prizes. A release once the stop button
// has risen slows it to a halt; after a short hold the entry in the slot is the prize: a
// character, unlocked and saved at once, or a piggy of coins that the player pours out.

#include <string>
#include <vector>

#include "engine/core/instance.h"
#include "engine/data/map.h"
#include "engine/particles/particles.h"

namespace frontend {

// The text of a piggy prize in the reel's list.
inline constexpr std::string_view kPiggyEntry = "piggy";
// The character the first spin ever never gives.
inline constexpr std::string_view kNeverFirst = "fortune";

// Frames between two steps while spinning freely, and the delay at which the reel stands.
inline constexpr double kFreeSpinDelay = 5;
inline constexpr double kStoppedDelay = 20;
// After the stop each step closes 1/1.2 of the gap to the stopped delay; reals this close
// count as equal.
inline constexpr double kSlowDown = 1.2;
inline constexpr double kRealsEqualWithin = 0.00001;
// Frames the reel holds before the prize shows.
inline constexpr int kHoldFrames = 30;
// Piggies in the list at most, however many spins went before.
inline constexpr int kMostPiggies = 15;
inline constexpr double kReelScale = 5;
inline constexpr double kReelStartAbove = 100;  // px above the view
inline constexpr double kReelEase = 1.0 / 10.0;
inline constexpr double kReelAnimation = 0.25;  // frames per step
inline constexpr double kPiggyLift = 16;        // px: a piggy stands higher in the slot
inline constexpr double kPrizeTitleAbove = 180;
inline constexpr double kPrizeCoinsAbove = 36;
inline constexpr int kReelDepth = -80;
inline constexpr int kTickPriority = 3;
inline constexpr int kPrizePriority = 3;

// A piggy prize's tier: its chance in eighths, its two equally likely amounts, its tint.
struct PiggyTier {
  int eighths;
  int coins[2];
  int r, g, b;
};
inline constexpr PiggyTier kPiggyTiers[5] = {
    {3, {10, 20}, 255, 160, 240}, {2, {30, 40}, 255, 157, 4},     {1, {60, 70}, 195, 195, 195},
    {1, {90, 100}, 252, 197, 0},  {1, {120, 130}, 138, 223, 255},
};
// From this piggy prize on, the win is celebrated like a character (coins).
inline constexpr int kCelebratedPiggy = 100;

class obj_spin2win : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_spin2win";
  using Parent = engine::Instance;

  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& canvas) override;
  void on_room_end() override;

  // The entry in the slot.
  const std::string& entry() const;
  // The confetti goes, if one is up.
  void end_confetti();
  // Starts a spin again from the result row or a video, unless a stop button is still out.
  // False when refused.
  bool respin();
  // A result is settled and shown: the result row may act.
  bool holding_result() const { return h == 1 && p == 1; }

  engine::ds::Map cha;
  std::vector<std::string> c_u;
  std::vector<std::string> c_l;
  int no = 0;
  int r = 1;
  double spin_speed = kFreeSpinDelay;
  double spin = 0;
  int s = 0;
  int hold = 0;
  int h = 0;
  int p = 0;
  int pig = 0;
  int pig_i = 0;
  int amount = 0;
  int set = 0;
  int flip = 0;
  std::string name;
  int a = -1;
  engine::ParticleHandle Sname = engine::kNoParticles;
  // Slowed steps since the stop, for the harness.
  int slowed = 0;

 private:
  void spin_start();
  void step_reel();
  void hold_step();
  void settle();
  void win_character();
  void win_piggy();
};

}  // namespace frontend
