#pragma once
// The piggy-bank payday: the player flips the pig, the pig pours the day's coins in five
// shakes, and the claim fixes the next pay time and deadline by the schedule and moves the
// five-day streak on by a day. Then the days of the streak show with the countdown to the
// next piggy bank, and continue starts the next run.

#include <array>

#include "engine/core/instance.h"
#include "engine/data/map.h"

namespace frontend {

inline constexpr double kPaydayStartAbove = 100;  // px above the view
inline constexpr double kPaydayEase = 1.0 / 10.0;
inline constexpr double kDayPitch = 90;  // px between the day slots
inline constexpr double kDayScale = 2, kTodayScale = 4;
inline constexpr double kDayAmountAbove = 2;   // px the amount stands over the icon's centre
inline constexpr double kCountdownAbove = 64;  // px over the current day
inline constexpr int kClaimedDayFrame = 5;
inline constexpr int kPaydayDepth = -95;  // over the pig, under the buttons

// One row of the schedule: after a claim at step "pay", the next pay time and deadline
// (days after the claim) and the step of the claim after.
struct PayStep {
  double pay_in;
  double deadline_in;
  int next;
};
PayStep pay_step(int pay);
// The amounts of a streak begun by a claim of its fifth day.
extern const std::array<std::array<double, 2>, 5> kNewStreakRanges;

class obj_payday : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_payday";
  using Parent = engine::Instance;

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw(engine::Canvas& canvas) override;

  engine::ds::Map sett;
  std::array<int, 5> pay_ds{};
  int a = 0;
  int set = 0;
  double yy = 0;
  int p = 0;

 private:
  void claim();
  void draw_days(engine::Canvas& canvas);
};

}  // namespace frontend
