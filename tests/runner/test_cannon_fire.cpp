// Cannons fire one bullet when the runner first enters their box, whatever happens next;
// bullets fly at 10 px per frame over the world's scroll, blow up on terrain and vanish
// when they leave the room.
#include <cmath>
#include <string>

#include "runner/hazards/obj_bullet.h"
#include "runner/hazards/obj_bullet_1.h"
#include "runner/hazards/obj_bullet_2.h"
#include "runner/hazards/obj_bullet_3.h"
#include "runner/hazards/obj_cannon.h"
#include "runner/hazards/obj_cannon_1.h"
#include "runner/hazards/obj_cannon_2.h"
#include "runner/hazards/obj_cannon_3.h"
#include "runner/hazards/obj_explosion.h"
#include "runner/terrain/obj_dirt_2.h"
#include "tests/runner/hazard_world.h"

namespace {

using hazard_test::HazardWorld;

struct CannonCase {
  const char* cannon;
  const char* bullet;
  double dx, dy;     // where the cannon stands from the runner, px: the runner in its box,
                     // out of its bullet's way
  double muzzle_dy;  // px from the cannon's position
  double direction;  // degrees
  double xscale;     // of the cannon and of its bullet
  const char* look;
};

const CannonCase kCannons[] = {
    {"obj_cannon", "obj_bullet", 96, 0, -28, 180, 4, "s_cannon"},
    {"obj_cannon_1", "obj_bullet_1", -96, -40, -16, 0, -4, "s_cannon"},
    {"obj_cannon_2", "obj_bullet_2", 200, 0, -28, 135, 4, "s_cannon_2"},
    {"obj_cannon_3", "obj_bullet_3", -200, 0, -28, 45, -4, "s_cannon_2"},
};

class CannonFire : public testing::TestWithParam<CannonCase> {};

engine::Instance* only(engine::Room& room, const char* type) {
  auto t = engine::TypeRegistry::get().find(type);
  return t ? room.first(*t) : nullptr;
}

TEST_P(CannonFire, FiresOnceFromItsMuzzleInItsDirection) {
  const CannonCase& c = GetParam();
  HazardWorld h;
  const double cx = h.runner().x + c.dx, cy = h.runner().y + c.dy;
  engine::Instance* cannon = h.make_named(c.cannon, cx, cy);
  ASSERT_NE(cannon, nullptr);
  EXPECT_DOUBLE_EQ(cannon->image_xscale, c.xscale);
  h.frame();
  ASSERT_NE(cannon->sprite_index, nullptr);
  EXPECT_EQ(cannon->sprite_index->name, c.look);
  engine::Instance* b = only(h.room(), c.bullet);
  ASSERT_NE(b, nullptr);
  // Created at the muzzle in the step, then moved once by its own motion.
  const double rad = c.direction * 3.14159265358979323846 / 180;
  EXPECT_NEAR(b->x, cx + 10 * std::cos(rad), 1e-9);
  EXPECT_NEAR(b->y, cy + c.muzzle_dy - 10 * std::sin(rad), 1e-9);
  EXPECT_NEAR(b->speed(), 10, 1e-9);
  EXPECT_DOUBLE_EQ(b->image_xscale, c.xscale);
  EXPECT_EQ(h.plays("sound_shot"), 1);
  EXPECT_GT(cannon->image_speed, 0);  // the firing animation

  // However long the runner stays in the box, there is no second shot.
  h.frames(300);
  EXPECT_EQ(h.plays("sound_shot"), 1);
  EXPECT_EQ(static_cast<runner::cannon*>(cannon)->shoot, 0);
  EXPECT_DOUBLE_EQ(cannon->image_speed, 0);
  EXPECT_DOUBLE_EQ(cannon->image_index, 0);
  EXPECT_TRUE(h.runner_alive());
}

INSTANTIATE_TEST_SUITE_P(Cannons, CannonFire, testing::ValuesIn(kCannons),
                         [](const testing::TestParamInfo<CannonCase>& p) {
                           return std::string(p.param.cannon);
                         });

TEST(Cannon, ACannonWhoseBoxTheRunnerNeverEntersNeverFires) {
  HazardWorld h;
  // Facing away from the runner, and a cannon far above it.
  h.make<runner::obj_cannon>(h.runner().x - 96, h.runner().y);
  h.make<runner::obj_cannon_1>(h.runner().x + 96, h.runner().y);
  h.make<runner::obj_cannon>(h.runner().x + 96, h.runner().y - 300);
  h.frames(100);
  EXPECT_EQ(h.plays("sound_shot"), 0);
  EXPECT_EQ(h.room().count<runner::obj_bullet>(), 0);
  EXPECT_EQ(h.room().count<runner::obj_bullet_1>(), 0);
}

TEST(Cannon, ItsBulletMoves10PixelsPerFrameAgainstTheScrollingTerrain) {
  HazardWorld h(/*still=*/false);
  // Far enough ahead that the runner reaches its box while the world scrolls.
  auto& cannon = h.make<runner::obj_cannon>(h.runner().x + 400, h.runner().y);
  ASSERT_TRUE(h.play_until(
      60, [&] { return h.room().first<runner::obj_bullet>() != nullptr; }, "bullet"));
  runner::obj_bullet* b = h.room().first<runner::obj_bullet>();
  double gap = cannon.x - b->x;
  for (int f = 0; f < 10; ++f) {
    h.frame();
    ASSERT_NE(h.room().first<runner::obj_bullet>(), nullptr);
    const double now = cannon.x - b->x;
    EXPECT_DOUBLE_EQ(now - gap, 10);
    gap = now;
  }
}

TEST(Cannon, ABulletThatMeetsTerrainExplodesWhereItIs) {
  HazardWorld h;
  const double y = hazard_test::row_y(8);
  h.make<runner::obj_dirt_2>(h.runner().x + 64, y);
  auto& b = h.make<runner::obj_bullet>(h.runner().x + 200, y);
  double last = b.x;
  engine::Instance* blast = nullptr;
  for (int f = 0; f < 30 && !blast; ++f) {
    last = b.alive() ? b.x : last;
    h.frame();
    blast = h.room().first<runner::obj_explosion>();
  }
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(h.room().count<runner::obj_bullet>(), 0);
  EXPECT_DOUBLE_EQ(blast->x, last - 10);
  EXPECT_DOUBLE_EQ(blast->y, y);
  EXPECT_EQ(h.plays("sound_explosion"), 1);
  EXPECT_TRUE(h.runner_alive());
}

TEST(Cannon, ABulletThatLeavesTheRoomIsRemovedWithoutAnExplosion) {
  HazardWorld h;
  h.make<runner::obj_bullet_1>(h.room().width() - 20, hazard_test::row_y(8));
  h.frames(5);
  EXPECT_EQ(h.room().count<runner::obj_bullet_1>(), 0);
  EXPECT_EQ(h.room().count<runner::obj_explosion>(), 0);
}

TEST(Cannon, NearTheLeftEdgeItCollidesAsOneCellAndStillLooksLikeACannon) {
  HazardWorld h;
  auto& straight = h.make<runner::obj_cannon>(126, hazard_test::row_y(8));
  auto& at_edge = h.make<runner::obj_cannon>(127, hazard_test::row_y(8));
  auto& diagonal = h.make<runner::obj_cannon_2>(127, hazard_test::row_y(5));
  auto& canvas = h.record();
  h.frame();
  ASSERT_NE(straight.sprite_index, nullptr);
  EXPECT_EQ(straight.sprite_index->name, "s_dot");
  ASSERT_NE(straight.mask_index, nullptr);
  EXPECT_EQ(straight.mask_index->name, "s_tile");
  const auto box = straight.bbox();
  ASSERT_TRUE(box.has_value());
  EXPECT_DOUBLE_EQ(box->right - box->left, 32);
  EXPECT_DOUBLE_EQ(box->bottom - box->top, 32);
  EXPECT_EQ(at_edge.sprite_index->name, "s_cannon");
  EXPECT_EQ(diagonal.sprite_index->name, "s_dot");  // the diagonal cannon's edge is inclusive

  EXPECT_TRUE(canvas.calls_of(engine::DrawCall::Kind::sprite, "s_dot").empty());
  EXPECT_EQ(canvas.calls_of(engine::DrawCall::Kind::sprite, "s_cannon").size(), 2u);
  EXPECT_EQ(canvas.calls_of(engine::DrawCall::Kind::sprite, "s_cannon_2").size(), 1u);
}

}  // namespace
