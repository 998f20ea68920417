// The explosion: felt and heard, it destroys every hazard within 128 px of it (the edge
// included) and nothing else, and jolts the camera without touching the course's chance.
#include <string>

#include "runner/hazards/obj_coin.h"
#include "runner/hazards/obj_explosion.h"
#include "runner/hazards/obj_floater.h"
#include "runner/hazards/obj_reflect.h"
#include "runner/hazards/obj_spike.h"
#include "runner/obj_cam.h"
#include "runner/terrain/obj_dirt_2.h"
#include "runner/terrain/obj_water.h"
#include "runner/world/obj_link.h"
#include "tests/runner/hazard_world.h"

namespace {

using hazard_test::HazardWorld;
using hazard_test::row_y;

// The explosion does its work while it is being made, so the checks follow with no frame between.
// The diagonal pair shows that the reach is a circle: 91 px on each axis would fit in a 128 px
// square, yet 91 * sqrt(2) is 128.7 and the floater stays.
TEST(Explosion, DestroysAHazardAt128PixelsAndKeepsOneAt129) {
  HazardWorld h;
  const double ex = 700, ey = row_y(6);
  auto& edge_right = h.make<runner::obj_spike>(ex + 128, ey);
  auto& beyond_right = h.make<runner::obj_spike>(ex + 129, ey);
  auto& edge_up = h.make<runner::obj_floater>(ex, ey - 128);
  auto& beyond_up = h.make<runner::obj_floater>(ex, ey - 129);
  auto& diagonal_in = h.make<runner::obj_floater>(ex - 90, ey + 90);   // 127.3 px away
  auto& diagonal_out = h.make<runner::obj_floater>(ex - 91, ey + 91);  // 128.7 px away
  h.make<runner::obj_explosion>(ex, ey);
  EXPECT_FALSE(edge_right.alive());
  EXPECT_TRUE(beyond_right.alive());
  EXPECT_FALSE(edge_up.alive());
  EXPECT_TRUE(beyond_up.alive());
  EXPECT_FALSE(diagonal_in.alive());
  EXPECT_TRUE(diagonal_out.alive());
}

TEST(Explosion, NeverDestroysTerrainLiquidsCoinsMarkersOrTheRunner) {
  HazardWorld h;
  const double ex = h.runner().x, ey = h.runner().y;
  auto& dirt = h.make<runner::obj_dirt_2>(ex + 32, ey - 64);
  auto& water = h.make<runner::obj_water>(ex - 32, ey - 64);
  auto& coin = h.make<runner::obj_coin>(ex + 64, ey - 96);
  auto& marker = h.make<runner::obj_reflect>(ex, ey - 96);
  // Everything here is well within 128 px of the blast, so it survives by its kind and not by
  // distance: the dirt, water and marker are 32 px away, the coin about 72 and the runner 64.
  h.make<runner::obj_explosion>(ex, ey - 64);
  EXPECT_TRUE(dirt.alive());
  EXPECT_TRUE(water.alive());
  EXPECT_TRUE(coin.alive());
  EXPECT_TRUE(marker.alive());
  EXPECT_TRUE(h.runner_alive());
  EXPECT_NE(h.w().cam(), nullptr);
}

// What sets a hazard apart is descent from obj_link, so this checks the type registry and sets off
// no explosion. A new hazard type belongs in the first list, and anything that must survive a
// blast in the second.
TEST(Explosion, EveryHazardIsDestructibleAndNothingElseIs) {
  HazardWorld h;
  const char* hazards[] = {"obj_spike",           "obj_spike_1",  "obj_spike_2",        "obj_spike_3",
                           "obj_cornchip_spike",  "obj_popper",   "kind_hazard_b_left", "obj_popper_2",
                           "kind_hazard_b_right", "obj_floater",  "obj_cannon",         "obj_cannon_1",
                           "obj_cannon_2",        "obj_cannon_3", "obj_fish",           "obj_fish_1",
                           "obj_bullet",          "obj_bullet_1", "obj_bullet_2",       "obj_bullet_3"};
  for (const char* name : hazards) {
    auto t = engine::TypeRegistry::get().find(name);
    ASSERT_TRUE(t.has_value()) << name;
    EXPECT_TRUE(engine::TypeRegistry::get().is_a(*t, engine::type_id<runner::obj_link>())) << name;
  }
  for (const char* name : {"obj_coin", "obj_coin_pop", "obj_reflect", "obj_explosion", "obj_start_pop",
                           "obj_water", "obj_lava", "obj_water2", "obj_lava2", "obj_dirt", "obj_stone"}) {
    auto t = engine::TypeRegistry::get().find(name);
    // An unregistered name has to fail here, since there would be no type id to read in the next
    // check.
    ASSERT_TRUE(t.has_value()) << name;
    EXPECT_FALSE(engine::TypeRegistry::get().is_a(*t, engine::type_id<runner::obj_link>())) << name;
  }
}

TEST(Explosion, IsFeltHeardAndGoneAtTheEndOfItsBurst) {
  HazardWorld h;
  h.make<runner::obj_explosion>(700, row_y(6));
  EXPECT_EQ(h.haptics().back(), 73);
  EXPECT_EQ(h.plays("sound_explosion"), 1);
  const engine::Sprite* s = h.room().assets().sprite("s_explosion");
  ASSERT_NE(s, nullptr);
  // At a quarter image per frame each image lasts four frames: 8 images would give 32 frames, with
  // the explosion still there after 31 and gone after the 32nd.
  const int burst = s->frame_count() * 4;  // a quarter frame per frame
  h.frames(burst - 1);
  EXPECT_EQ(h.room().count<runner::obj_explosion>(), 1);
  h.frame();
  EXPECT_EQ(h.room().count<runner::obj_explosion>(), 0);
}

TEST(Explosion, JoltsTheCameraWithoutDrawingOnTheCoursesChance) {
  HazardWorld h;
  runner::obj_cam* cam = h.w().cam();
  ASSERT_NE(cam, nullptr);
  // The jolt is random, so one try could land in range by luck; fifty give a stray value more
  // chances to show.
  for (int i = 0; i < 50; ++i) {
    // This is a copy of the room's generator taken before the blast. If the explosion drew from
    // the original, the two would be out of step and their next values would differ. Comparing
    // advances both, so each pass takes a fresh copy.
    engine::Random course = h.room().rng();
    // No frame runs inside the loop, so jolts may add up; each one is measured from the camera's
    // place just before it. The range includes -15 but not 15.
    const double x = cam->x, y = cam->y;
    h.make<runner::obj_explosion>(700, row_y(6));
    EXPECT_EQ(h.room().rng().next_u64(), course.next_u64());
    EXPECT_GE(cam->x - x, -15);
    EXPECT_LT(cam->x - x, 15);
    EXPECT_GE(cam->y - y, -15);
    EXPECT_LT(cam->y - y, 15);
  }
}

// The first blast at 400 is 100 px from the floater at 500 and 400 px from the one at 800. The
// second at 900 is 100 px from the floater at 800. The middle one is 250 px from either blast and
// outlives both.
TEST(Explosion, TwoInQuickSuccessionEachReachFromTheirOwnPlace) {
  HazardWorld h;
  const double y = row_y(6);
  auto& near_first = h.make<runner::obj_floater>(500, y);
  auto& near_second = h.make<runner::obj_floater>(800, y);
  auto& between = h.make<runner::obj_floater>(650, y);  // 150 px from both
  h.make<runner::obj_explosion>(400, y);
  EXPECT_FALSE(near_first.alive());
  EXPECT_TRUE(near_second.alive());
  // A burst lasts at least four frames, so after this single frame the first explosion is still
  // there when the second is made.
  h.frame();
  h.make<runner::obj_explosion>(900, y);
  EXPECT_FALSE(near_second.alive());
  EXPECT_TRUE(between.alive());
}

}  // namespace
