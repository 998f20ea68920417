// The accessories of the death extras: the swing while they fall, and the ride on the
// ghost once they touch it.
#include <vector>

#include "runner/death/accessory.h"
#include "runner/death/obj_fedora.h"
#include "runner/death/obj_knife.h"
#include "runner/death/obj_player_ghost.h"
#include "runner/death/obj_stash.h"
#include "tests/runner/death_world.h"

namespace {

using zh_test::DeathWorld;

// With the default start the first call gives 1, so index 14 holds the first peak of 15. Falling
// by 1 a frame takes 30 frames to reach -15 at index 44. The low is held for one more frame, then
// 30 frames of climbing reach 15 again at index 75, and 30 + 1 + 30 makes the 61.
TEST(Accessories, TheSwingIsATriangleWaveOfFifteenWithAPeriodOfSixtyOneFrames) {
  runner::Accessory s;
  std::vector<double> run;
  for (int f = 0; f < 200; ++f) {
    runner::swing(s);
    run.push_back(s.b);
  }
  // 1, 2 ... 15, 14 ... -15, -15, -14 ... 15, 14 ...
  for (int f = 0; f < 15; ++f) EXPECT_EQ(run[static_cast<std::size_t>(f)], f + 1);
  EXPECT_EQ(run[15], 14);
  EXPECT_EQ(run[44], -15);
  EXPECT_EQ(run[45], -15);
  EXPECT_EQ(run[46], -14);
  EXPECT_EQ(run[75], 15);
  EXPECT_EQ(run[76], 14);
  for (std::size_t f = 14; f + 61 < run.size(); ++f) EXPECT_EQ(run[f], run[f + 61]) << f;
  for (double b : run) EXPECT_LE(std::abs(b), 15);
}

// Runs until the accessory of type T rides the ghost; false when it never does.
template <class T>
bool until_riding(DeathWorld& d) {
  // The check comes before the frame, so an accessory already riding costs no frame, and the bound
  // keeps a missed meeting from looping forever.
  for (int f = 0; f < 60; ++f) {
    // It is looked up anew each pass because the accessory may go during a frame; a null result
    // just counts as not riding yet.
    T* a = d.room().first<T>();
    if (a && a->a == 1) return true;
    d.w().frame();
  }
  return false;
}

TEST(Accessories, TheFedoraFallsSwingingAndRidesTheGhostsHead) {
  DeathWorld d("frankfurt");
  d.run(20);
  const double x = d.die().x;
  auto* hat = d.room().first<runner::obj_fedora>();
  ASSERT_NE(hat, nullptr);
  const double y0 = hat->y;
  d.w().frame();
  EXPECT_DOUBLE_EQ(hat->y, y0 + 5);
  // The first swing value, 1, shows up both as the sideways offset and as the tilt.
  EXPECT_DOUBLE_EQ(hat->x, x + 1);
  EXPECT_DOUBLE_EQ(hat->image_angle, 1);
  ASSERT_TRUE(until_riding<runner::obj_fedora>(d));
  // The swing's leftover offset and tilt need time to fade, so the two checks on them allow 0.2
  // instead of asking for equality.
  d.w().frames(40);
  const auto* ghost = d.room().first<runner::obj_player_ghost>();
  ASSERT_NE(ghost, nullptr);
  // The hat follows in its step; the ghost rises after, by its own motion.
  EXPECT_DOUBLE_EQ(hat->y, ghost->yprevious - 30);
  EXPECT_NEAR(hat->x, x, 0.2);
  EXPECT_NEAR(hat->image_angle, 0, 0.2);
}

TEST(Accessories, TheMoustacheRidesUnderTheGhostsEyesAndGoesWithIt) {
  DeathWorld d("pancake");
  d.run(20);
  d.die();
  ASSERT_TRUE(until_riding<runner::obj_stash>(d));
  // The helper returns as soon as the ride is flagged, so one more frame lets the riding step
  // place the moustache before it is measured.
  d.w().frame();
  auto* stash = d.room().first<runner::obj_stash>();
  const auto* ghost = d.room().first<runner::obj_player_ghost>();
  ASSERT_NE(stash, nullptr);
  ASSERT_NE(ghost, nullptr);
  EXPECT_DOUBLE_EQ(stash->y, ghost->yprevious - 6);
  d.room().destroy(*d.room().first<runner::obj_player_ghost>());
  d.w().frame();
  EXPECT_EQ(d.room().count<runner::obj_stash>(), 0);
}

TEST(Accessories, TheFedoraStaysWhereItIsWhenTheGhostGoes) {
  DeathWorld d("frankfurt");
  d.run(20);
  d.die();
  ASSERT_TRUE(until_riding<runner::obj_fedora>(d));
  d.w().frame();
  auto* hat = d.room().first<runner::obj_fedora>();
  d.room().destroy(*d.room().first<runner::obj_player_ghost>());
  const double y = hat->y;
  d.w().frames(3);
  // This must stop the test before the pointer is read again, since the hat may only be used while
  // it still exists.
  ASSERT_EQ(d.room().count<runner::obj_fedora>(), 1);
  EXPECT_DOUBLE_EQ(hat->y, y);
}

TEST(Accessories, TheKnifeTurnsAsItFallsAndIsHeldBesideTheGhost) {
  DeathWorld d("cereal");
  d.run(20);
  d.die();
  auto* knife = d.room().first<runner::obj_knife>();
  ASSERT_NE(knife, nullptr);
  d.w().frame();
  EXPECT_DOUBLE_EQ(knife->image_angle, 2);
  ASSERT_TRUE(until_riding<runner::obj_knife>(d));
  d.w().frame();
  const auto* ghost = d.room().first<runner::obj_player_ghost>();
  ASSERT_NE(ghost, nullptr);
  // The knife hangs 16 px to the left, the same offset it has at the death.
  EXPECT_DOUBLE_EQ(knife->x, ghost->x - 16);
  EXPECT_DOUBLE_EQ(knife->y, ghost->yprevious);
}

TEST(Accessories, AnAccessoryThatNeverMeetsTheGhostFallsThroughTheGroundAndGoes) {
  DeathWorld d("frankfurt");
  d.run(20);
  d.die();
  auto* hat = d.room().first<runner::obj_fedora>();
  // The swing adds at most 15 px either way, so a 200 px shift cannot be swung back into the
  // ghost's path.
  hat->ox = hat->x = d.body()->x - 200;  // far beside the ghost's way up
  EXPECT_TRUE(d.play_until(
      400, [&] { return d.room().count<runner::obj_fedora>() == 0; }, "end of the hat"));
}

}  // namespace
