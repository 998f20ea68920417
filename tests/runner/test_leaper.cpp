// Leapers: a leap runs its speed 6 -> 1 -> 6 turning 18 degrees at each change, splashes
// once per fall, and ends upright where it began; a fish in water, a fireball in lava.
#include <vector>

#include "runner/hazards/obj_fish.h"
#include "runner/hazards/obj_fish_1.h"
#include "runner/hazards/obj_reflect.h"
#include "runner/terrain/obj_dirt_2.h"
#include "runner/terrain/obj_lava.h"
#include "runner/terrain/obj_lava2.h"
#include "runner/terrain/obj_water.h"
#include "runner/terrain/obj_water2.h"
#include "runner/terrain/tiling.h"
#include "tests/runner/hazard_world.h"

namespace {

using hazard_test::HazardWorld;
using hazard_test::row_y;
using runner::leaper;

// A pool one cell wide between two surface cells, the leaper in it and its marker five
// rows above. Returns the leaper.
template <class Leaper, class Surface = runner::obj_water>
Leaper& pool(HazardWorld& h, double x, double y) {
  h.make<Surface>(x - 32, y);
  h.make<Surface>(x + 32, y);
  h.make<runner::obj_reflect>(x, y - 5 * 32);
  return h.make<Leaper>(x, y);
}

struct Step {
  double spd, angle, y;
  int up;
};

// Falls that have ended, and whether a leap is still under way at the end.
struct Leaps {
  int landed = 0;
  bool in_flight = false;
};

Leaps count_leaps(const std::vector<Step>& steps, double start_y) {
  Leaps out;
  for (std::size_t i = 1; i < steps.size(); ++i)
    out.landed += steps[i - 1].up == 0 && steps[i].up == 1 ? 1 : 0;
  out.in_flight = !steps.empty() && steps.back().y < start_y;
  return out;
}

std::vector<Step> watch(HazardWorld& h, leaper& l, int frames) {
  std::vector<Step> out;
  for (int i = 0; i < frames; ++i) {
    h.frame();
    out.push_back({l.spd, l.image_angle, l.y, l.up});
  }
  return out;
}

// The speeds of a leap with repeats folded, and the angle at each change.
void expect_one_leap(const std::vector<Step>& steps, double start_y) {
  std::vector<double> speeds, angles;
  std::size_t landed = steps.size();
  for (std::size_t i = 0; i < steps.size() && landed == steps.size(); ++i) {
    if (speeds.empty() || speeds.back() != steps[i].spd) {
      speeds.push_back(steps[i].spd);
      angles.push_back(steps[i].angle);
    }
    if (i > 0 && steps[i - 1].up == 0 && steps[i].up == 1) landed = i;
  }
  EXPECT_EQ(speeds, (std::vector<double>{6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(angles, (std::vector<double>{0, 18, 36, 54, 72, 90, 108, 126, 144, 162, 180}));
  ASSERT_LT(landed, steps.size());
  EXPECT_DOUBLE_EQ(steps[landed].angle, 0);
  EXPECT_GE(steps[landed].y, start_y);
}

TEST(Leaper, AContinuousLeapRunsItsSpeedsDownAndUpWithItsTurnsAndSplashesOncePerFall) {
  HazardWorld h;
  const double y = row_y(10);
  auto& fish = pool<runner::obj_fish_1>(h, 800, y);
  EXPECT_EQ(fish.sprite_index->name, "s_fish");
  const auto steps = watch(h, fish, 200);
  expect_one_leap(steps, y);
  const Leaps leaps = count_leaps(steps, y);
  EXPECT_GE(leaps.landed, 3);
  EXPECT_EQ(h.plays("sound_splash"), leaps.landed);
  EXPECT_EQ(h.plays("sound_leap"), leaps.landed + (leaps.in_flight ? 1 : 0));
  // It leaps again in the step after it lands.
  for (std::size_t i = 1; i + 1 < steps.size(); ++i) {
    if (steps[i - 1].up == 0 && steps[i].up == 1) {
      EXPECT_LT(steps[i + 1].y, steps[i].y) << "frame " << i + 2;
    }
  }
}

TEST(Leaper, ATriggeredLeaperRestsUntilTheRunnerIsInReach) {
  HazardWorld h;
  const double y = h.runner().y;
  auto& far = pool<runner::obj_fish>(h, h.runner().x + 400, y);
  auto& near = pool<runner::obj_fish>(h, h.runner().x + 100, y);
  const auto steps = watch(h, near, 120);
  expect_one_leap(steps, y);
  EXPECT_DOUBLE_EQ(far.y, y);
  EXPECT_EQ(far.shoot, 0);
  // The runner stays in reach: it leaps again and again, one leap sound and one splash each.
  const Leaps leaps = count_leaps(steps, y);
  EXPECT_GE(leaps.landed, 2);
  EXPECT_EQ(h.plays("sound_splash"), leaps.landed);
  EXPECT_EQ(h.plays("sound_leap"), leaps.landed + (leaps.in_flight ? 1 : 0));
}

TEST(Leaper, ATriggeredLeapIsCompletedWhenTheRunnerLeavesItsReach) {
  HazardWorld h;
  const double y = h.runner().y;
  auto& fish = pool<runner::obj_fish>(h, h.runner().x + 100, y);
  h.frames(3);
  ASSERT_EQ(fish.shoot, 1);
  // The runner steps far to the left, out of reach, onto a block of its own.
  h.make<runner::obj_dirt_2>(h.runner().x - 400, hazard_test::row_y(17));
  h.runner().x -= 400;
  std::vector<Step> steps = watch(h, fish, 80);
  ASSERT_TRUE(h.runner_alive());
  bool landed = false;
  for (const Step& s : steps) landed = landed || (s.up == 1 && s.y >= y);
  EXPECT_TRUE(landed);
  EXPECT_EQ(fish.shoot, 0);
  EXPECT_DOUBLE_EQ(fish.image_angle, 0);
  EXPECT_EQ(h.plays("sound_leap"), 1);
  EXPECT_EQ(h.plays("sound_splash"), 1);
}

struct FormCase {
  bool lava;
  bool triggered;
  const char* look;
};

class LeaperForm : public testing::TestWithParam<FormCase> {};

TEST_P(LeaperForm, TakesItsLookAndMakesItsPoolPiece) {
  const FormCase& c = GetParam();
  HazardWorld h;
  const double x = 800, y = row_y(8);
  leaper* l = nullptr;
  if (c.lava) {
    l = c.triggered ? static_cast<leaper*>(&pool<runner::obj_fish, runner::obj_lava>(h, x, y))
                    : &pool<runner::obj_fish_1, runner::obj_lava>(h, x, y);
  } else {
    l = c.triggered ? static_cast<leaper*>(&pool<runner::obj_fish>(h, x, y))
                    : &pool<runner::obj_fish_1>(h, x, y);
  }
  ASSERT_NE(l->sprite_index, nullptr);
  EXPECT_EQ(l->sprite_index->name, c.look);
  EXPECT_EQ(h.room().count<runner::obj_lava2>(), c.lava ? 1 : 0);
  EXPECT_EQ(h.room().count<runner::obj_water2>(), c.lava ? 0 : 1);
  const engine::Instance* piece = c.lava ? static_cast<engine::Instance*>(h.room().first<runner::obj_lava2>())
                                         : h.room().first<runner::obj_water2>();
  ASSERT_NE(piece, nullptr);
  EXPECT_DOUBLE_EQ(piece->x, x);
  EXPECT_DOUBLE_EQ(piece->y, y);
}

INSTANTIATE_TEST_SUITE_P(Forms, LeaperForm,
                         testing::Values(FormCase{false, true, "s_fish"}, FormCase{false, false, "s_fish"},
                                         FormCase{true, true, "s_fire_1"}, FormCase{true, false, "s_fire"}),
                         [](const testing::TestParamInfo<FormCase>& p) {
                           return std::string(p.param.lava ? "Lava" : "Water") +
                                  (p.param.triggered ? "Triggered" : "Continuous");
                         });

TEST(Leaper, OutsideAPoolItKeepsItsFishLookAndMakesNoPiece) {
  HazardWorld h;
  auto& fish = h.make<runner::obj_fish_1>(800, row_y(8));
  EXPECT_EQ(fish.sprite_index->name, "s_fish");
  EXPECT_EQ(h.room().count<runner::obj_water2>() + h.room().count<runner::obj_lava2>(), 0);
}

TEST(Leaper, ThePoolPieceUnderARestingLeaperStillClosesThePoolBelow) {
  HazardWorld h;
  const double x = 800, y = row_y(8);
  pool<runner::obj_fish>(h, x, y);
  h.frames(6);  // the pieces have tiled
  EXPECT_NE(h.room().tiles().find(runner::kLiquidDepth, x, y + 32), engine::kNoTile);
}

TEST(Leaper, IsRemovedAtTheLeftEdge) {
  HazardWorld h;
  const engine::Handle fish = h.make<runner::obj_fish>(-128, row_y(8)).handle();
  h.frame();
  EXPECT_EQ(h.room().get(fish), nullptr);
}

}  // namespace
