#pragma once
// The pig of a piggy prize: it drops into the slot, turns over and pours its coins in five
// shakes, then turns back, hands the whole amount to the toast banner and drops away.
// Every pour is added to the coins and saved at once.

#include <vector>

#include "engine/core/instance.h"
#include "engine/gfx/color.h"
#include "engine/particles/particles.h"

namespace frontend {

inline constexpr int kPigShakes = 5;
inline constexpr double kPigScale = 4;
inline constexpr double kPigAnimation = 0.05;
inline constexpr double kPigSide = 32;   // px left of the centre upright, right turned over
inline constexpr double kPigDrop = 100;  // px it shakes down
inline constexpr double kPigTurnEase = 1.0 / 5.0;
inline constexpr double kPigEase = 1.0 / 10.0;
inline constexpr double kPigBob = 4;        // px the counter drops on the second idle frame
inline constexpr double kPigUpright = 180;  // degrees when turned over
inline constexpr double kPigPoursFrom = 179;
inline constexpr double kCoinBurstBelow = 52;
inline constexpr double kCoinLineX = 40, kCoinLineY = 8;
inline constexpr int kCoinLife = 60;  // frames a coin of a burst lives
inline constexpr int kShakePriority = 5;
inline constexpr double kPigLeaveBelow = 100, kPigGoneBelow = 90;
inline constexpr int kPigDepth = -85;

// One pour: how much of what is left leaves the pig, and whether it rattles.
struct Pour {
  int coins;
  bool sound;
};
// The share of a pig of `amount` coins poured per shake (halves rounded up).
int pour_share(int amount);
// The pour of a pig with `left` coins and this share.
Pour next_pour(int left, int minus);

// What both pigs share: the pours, their bursts and the counter.
class PouringPig : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_pouring_pig";
  using Parent = engine::Instance;

  void on_draw(engine::Canvas& canvas) override;
  void on_room_end() override;
  void on_destroy() override;

  engine::Color col = engine::kWhite;
  int p_a = 0;
  int p_s = 0;
  int minus = 0;
  int shaking = kPigShakes;
  int s = 0;
  int a = 0;
  int b = 0;
  double p = 0;
  engine::ParticleHandle Sname = engine::kNoParticles;
  // Coins poured so far, for the harness.
  std::vector<int> pours;

 protected:
  void fill(int coins, engine::Color tint);
  // One pour at its place; `save` keeps the coins at once.
  void pour(bool save);
  // Upright at rest left of `cx`, bobbing its counter.
  void stand_at(double cx);
  // A frame of the pig once flipped, around its rest point (cx, cy): it turns over, shakes
  // down (pouring only once below `pour_below`) and back up five times, turns upright again,
  // hands its amount to the toast banner and drops away below `bottom`. `save` keeps each
  // pour at once. While it drops away, `leaving()` tells its screen.
  void step_flipped(double cx, double cy, double pour_below, double bottom, bool save);
  virtual void leaving() {}
  // The latest burst's coins vanish when the pig turns back.
  void end_latest_burst();
  void free_old_bursts(bool all);

 private:
  struct Burst {
    engine::ParticleHandle system;
    long long made;
  };
  std::vector<Burst> old_;
  long long frames_ = 0;

 protected:
  void count_frame() { ++frames_; }
};

class obj_pig_slot : public PouringPig {
 public:
  static constexpr std::string_view kTypeName = "obj_pig_slot";
  using Parent = PouringPig;

  void on_create() override;
  void on_step() override;

 protected:
  void leaving() override;
};

}  // namespace frontend
