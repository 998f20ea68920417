// Spikes and mines: the spikes' angles, the corn chip that the hot dog's course may hide
// once per room, and the mine that shrinks to a dot near the left edge but looks the same.
#include <string>

#include "runner/hazards/obj_cornchip_spike.h"
#include "runner/hazards/obj_floater.h"
#include "runner/hazards/obj_spike.h"
#include "runner/hazards/obj_spike_1.h"
#include "runner/hazards/obj_spike_2.h"
#include "runner/hazards/obj_spike_3.h"
#include "test_hazard_fixture.h"

namespace {

using hazard_test::HazardWorld;
using hazard_test::row_y;

// Pairs a registered object name with the image angle, in degrees, that it must have once created.
struct AngleCase {
  const char* object;
  double angle;
};

class SpikeAngle : public testing::TestWithParam<AngleCase> {};

// No frame is run, so these values are the ones the spike has straight after creation.
TEST_P(SpikeAngle, PointsAwayFromItsSolidAndStandsStill) {
  HazardWorld h;
  engine::Instance* s = h.make_named(GetParam().object, 800, row_y(8));
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->is_a<runner::obj_spike>());
  EXPECT_DOUBLE_EQ(s->image_angle, GetParam().angle);
  EXPECT_DOUBLE_EQ(s->image_speed, 0);
  ASSERT_NE(s->sprite_index, nullptr);
  EXPECT_EQ(s->sprite_index->name, "s_spike");
  // The recorder probes the cell's centre.
  const auto box = s->bbox();
  ASSERT_TRUE(box.has_value());
  EXPECT_TRUE(box->contains(s->x, s->y));
}

INSTANTIATE_TEST_SUITE_P(Spikes, SpikeAngle,
                         testing::Values(AngleCase{"obj_spike", 180}, AngleCase{"obj_spike_1", 90},
                                         AngleCase{"obj_spike_2", 0}, AngleCase{"obj_spike_3", 270}),
                         [](const testing::TestParamInfo<AngleCase>& p) {
                           // The object name becomes part of the test's name, so each must be
                           // unique and hold only letters, digits and underscores.
                           return std::string(p.param.object);
                         });

// Makes the spikes on one spot without running a frame, then counts the chips in the whole room,
// including those from earlier calls.
int corn_chips_among(HazardWorld& h, int floor_spikes) {
  for (int i = 0; i < floor_spikes; ++i) h.make<runner::obj_spike_2>(800, row_y(8));
  return h.room().count<runner::obj_cornchip_spike>();
}

TEST(CornChip, TheHotDogsCourseHidesAtMostOneInARoom) {
  HazardWorld h(true, "frankfurt");
  EXPECT_FALSE(h.ctl().effects.corn);
  // At a chance of one in seven, 300 spikes without a chip would come up about once in 10^20 runs,
  // so the count of one is dependable.
  EXPECT_EQ(corn_chips_among(h, 300), 1);
  EXPECT_TRUE(h.ctl().effects.corn);
  // The chip takes a spike's place: 299 spikes and one chip make up the 300 created.
  EXPECT_EQ(h.room().count<runner::obj_spike_2>(), 299);

  const runner::obj_cornchip_spike* chip = h.room().first<runner::obj_cornchip_spike>();
  ASSERT_NE(chip, nullptr);
  EXPECT_TRUE(chip->is_a<runner::obj_spike>());
  // The chip's art is 16 pixels wide, so scale 2 gives the 32 px cell that 8 pixel pieces fill at
  // scale 4.
  EXPECT_DOUBLE_EQ(chip->image_xscale, 2);
  EXPECT_DOUBLE_EQ(chip->image_yscale, 2);
  EXPECT_DOUBLE_EQ(chip->image_angle, 0);
  EXPECT_EQ(chip->sprite_index->name, "s_cornchip_spike");
  EXPECT_DOUBLE_EQ(chip->x, 800);
  EXPECT_DOUBLE_EQ(chip->y, row_y(8));
}

TEST(CornChip, NoOtherCharacterMeetsOne) {
  for (const char* who : {"zorbel", "pudding", "nyan"}) {
    HazardWorld h(true, who);
    EXPECT_EQ(corn_chips_among(h, 300), 0) << who;
    EXPECT_FALSE(h.ctl().effects.corn) << who;
  }
}

TEST(CornChip, AboutOneFloorSpikeInSevenIsTheChipWhileNoneHasBeenMade) {
  HazardWorld h(true, "frankfurt");
  constexpr int kTrials = 1400;
  int chips = 0;
  for (int i = 0; i < kTrials; ++i) {
    // A chip sets this flag and blocks later ones, so it is cleared before each trial to keep the
    // draws independent.
    h.ctl().effects.corn = false;
    auto& s = h.make<runner::obj_spike_2>(800, row_y(8));
    (void)s;
    if (h.ctl().effects.corn) ++chips;
  }
  // The mean is 200 and the tolerance 50, nearly four standard deviations of about 13.
  EXPECT_NEAR(chips, kTrials / 7.0, kTrials / 7.0 * 0.25);
}

TEST(CornChip, TheChipDrawsOnTheCoursesChanceNotOnTheLooks) {
  HazardWorld h(true, "frankfurt");
  // This is a copy, so it stays at the old position; one draw by the spikes from the room's
  // generator would make the next values differ.
  engine::Random looks = h.room().fx_rng();
  corn_chips_among(h, 50);
  EXPECT_EQ(h.room().fx_rng().next_u64(), looks.next_u64());
}

TEST(Floater, LeftOfX2ItCollidesThroughTheDotButIsDrawnAsAMine) {
  HazardWorld h;
  // The two mines straddle the limit: 1.5 gets the dot, while exactly 2 keeps its own sprite.
  auto& near_edge = h.make<runner::obj_floater>(1.5, row_y(8));
  auto& inside = h.make<runner::obj_floater>(2, row_y(10));
  auto& canvas = h.record();
  h.frame();
  ASSERT_NE(near_edge.sprite_index, nullptr);
  EXPECT_EQ(near_edge.sprite_index->name, "s_dot");
  const auto box = near_edge.bbox();
  ASSERT_TRUE(box.has_value());
  EXPECT_LE(box->right - box->left, 8);
  EXPECT_TRUE(box->contains(near_edge.x, near_edge.y));
  EXPECT_EQ(inside.sprite_index->name, "s_floater");

  // Two calls mean the mine that collides as a dot was drawn with the full sprite too.
  const auto mines = canvas.calls_of(engine::DrawCall::Kind::sprite, "s_floater");
  EXPECT_EQ(mines.size(), 2u);
  for (const auto& call : mines) {
    EXPECT_DOUBLE_EQ(call.xscale, 4);
    EXPECT_DOUBLE_EQ(call.alpha, 1);
  }
  EXPECT_TRUE(canvas.calls_of(engine::DrawCall::Kind::sprite, "s_dot").empty());
}

TEST(Floater, TakesItsSpookyLookFromItsOwnThemeCopy) {
  HazardWorld h;
  auto& mine = h.make<runner::obj_floater>(800, row_y(8));
  mine.spook = 1;
  h.frame();
  EXPECT_EQ(mine.sprite_index->name, "s_floater_spooky");
  // Setting it back shows that the look is chosen again in a later frame, not fixed at creation.
  mine.spook = 0;
  h.frame();
  EXPECT_EQ(mine.sprite_index->name, "s_floater");
}

}  // namespace
