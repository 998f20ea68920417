// The seven particle scripts as their callers rely on them: where each system stands, how
// many particles it makes and when, and the handles it leaves.
#include "death_world.h"
#include "runner/particle_scripts.h"

namespace {

using engine::EmitterDistribution;
using engine::EmitterShape;
using runner::ParticleHandles;
using zh_test::DeathWorld;

// Each test gets a fresh world. frames() advances only the particles, not the game, so counts
// change through the scripts' own emitters and lifetimes alone; fx_rng supplies the randomness.
struct Scripts : ::testing::Test {
  DeathWorld d;
  engine::ParticleWorld& w() { return d.particles(); }
  engine::Room& room() { return d.room(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) w().update(room().fx_rng());
  }
};

TEST_F(Scripts, ConfettiFallsSixAFrameFromABandAlongTheViewsTop) {
  const engine::View& v = room().view(1);
  const ParticleHandles h = runner::scr_particle_con(room());
  const auto info = w().system(h.Sname);
  ASSERT_TRUE(info.has_value());
  // The system stands at the view's corner and the regions below are relative to it, so ymin -8 to
  // ymax 0 is a band 8 px high just above the view, and xmax reaches the view's right edge.
  EXPECT_DOUBLE_EQ(info->x, v.x);
  EXPECT_DOUBLE_EQ(info->y, v.y);
  EXPECT_EQ(info->depth, 0);
  for (auto e : {h.emitter1, h.emitter2, h.emitter3}) {
    const engine::EmitterRegion* r = w().region(e);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->shape, EmitterShape::ellipse);
    EXPECT_DOUBLE_EQ(r->xmax, v.w);
    EXPECT_DOUBLE_EQ(r->ymin, -8);
    EXPECT_DOUBLE_EQ(r->ymax, 0);
  }
  for (int f = 1; f <= 50; ++f) {
    frames(1);
    // Three emitters adding two each give 6 after the first update and 300 after the fiftieth,
    // with none dying yet.
    EXPECT_EQ(w().particle_count(h.Sname), 6 * f);
  }
  // Three colours, two of each a frame.
  const auto* pink = w().type(h.particle1);
  const auto* yellow = w().type(h.particle2);
  const auto* cyan = w().type(h.particle3);
  ASSERT_TRUE(pink && yellow && cyan);
  EXPECT_EQ(pink->color[0], engine::Color::rgb(255, 0, 128));
  EXPECT_EQ(yellow->color[0], engine::Color::rgb(255, 255, 0));
  EXPECT_EQ(cyan->color[0], engine::Color::rgb(0, 255, 255));
  // Lives of 100 frames: the stream levels off at 600.
  frames(100);
  // After 150 updates the particles of the first 50 have died; 6 x 100 remain.
  EXPECT_EQ(w().particle_count(h.Sname), 600);
}

TEST_F(Scripts, ACoinBurstOfNEmitsExactlyNOnce) {
  for (int n : {0, 1, 20, 137}) {
    const ParticleHandles h = runner::scr_particle_coin(room(), 100, 200, -40, -8, 40, 8, n);
    const auto info = w().system(h.Sname);
    ASSERT_TRUE(info.has_value()) << "even a burst of nothing makes a system";
    EXPECT_EQ(info->depth, -10);
    EXPECT_EQ(info->particles, n);
    // A coin lives 60 frames: all n are there after 59 updates and gone after the 60th.
    frames(59);
    EXPECT_EQ(w().particle_count(h.Sname), n) << "nothing more joins the burst";
    frames(1);
    EXPECT_EQ(w().particle_count(h.Sname), 0);
    // The system outlives its particles and stays until it is destroyed.
    EXPECT_TRUE(w().system_exists(h.Sname));
    w().destroy_system(h.Sname);
  }
}

TEST_F(Scripts, CoinsLeaveFromTheLineRelativeToTheSystem) {
  const ParticleHandles h = runner::scr_particle_coin(room(), 100, 200, -40, -8, 40, 8, 50);
  for (const auto& p : w().particles(h.Sname)) {
    // No update has run, so these are birth positions in room coordinates: the line goes from (60,
    // 192) to (140, 208), and a coin at x 120 must have y 204.
    EXPECT_GE(p.x, 60);
    EXPECT_LE(p.x, 140);
    EXPECT_NEAR(p.y - 200, (p.x - 100) * 8.0 / 40.0, 1e-9);
  }
  const engine::ParticleType* coin = w().type(h.particle1);
  ASSERT_NE(coin, nullptr);
  ASSERT_NE(coin->sprite, nullptr);
  EXPECT_EQ(coin->sprite->name, runner::kCoinParticleSprite);
  EXPECT_TRUE(coin->orientation_relative);
}

TEST_F(Scripts, DestroyingASystemLeavesNoParticles) {
  const ParticleHandles h = runner::scr_particle_con(room());
  frames(10);
  ASSERT_GT(w().particle_count(h.Sname), 0);
  w().destroy_system(h.Sname);
  // This update would give a stream that survived its system the chance to emit.
  frames(1);
  EXPECT_EQ(w().particle_count(h.Sname), 0);
  EXPECT_EQ(w().system_count(), 0);
  w().destroy_system(h.Sname);  // once gone, destroying again does nothing
  EXPECT_EQ(w().system_count(), 0);
}

TEST_F(Scripts, ASecondCallLeavesBothSystemsAliveAndHandsBackTheNewOne) {
  ParticleHandles caller = runner::scr_particle_con(room());
  // The assignment below overwrites the handles without destroying anything, so a caller that
  // wants the first system gone must keep its handle or destroy it beforehand.
  const auto first = caller.Sname;
  caller = runner::scr_particle_con(room());
  EXPECT_NE(caller.Sname, first);
  EXPECT_TRUE(w().system_exists(first));
  EXPECT_TRUE(w().system_exists(caller.Sname));
  EXPECT_EQ(w().system_count(), 2);
}

TEST_F(Scripts, SprinklesBurstFifteenOnceFromTheCaller) {
  const ParticleHandles h = runner::scr_particle_sprinkle(room(), 300, 400);
  const auto info = w().system(h.Sname);
  ASSERT_TRUE(info.has_value());
  EXPECT_DOUBLE_EQ(info->x, 300);
  EXPECT_DOUBLE_EQ(info->y, 400);
  EXPECT_EQ(info->depth, -10);
  EXPECT_EQ(info->particles, 15);
  for (auto t : {h.particle1, h.particle2, h.particle3}) {
    ASSERT_NE(w().type(t), nullptr);
    EXPECT_EQ(w().type(t)->blend, engine::Blend::additive);
  }
  // The count is unchanged after 50 updates: no sprinkle has died and no stream adds more.
  frames(50);
  EXPECT_EQ(w().particle_count(h.Sname), 15);
}

TEST_F(Scripts, TheSodaSprayStreamsFiveAFrameFromLeftOfTheCan) {
  const ParticleHandles h = runner::scr_particle_soda(room(), 300, 400);
  const auto info = w().system(h.Sname);
  ASSERT_TRUE(info.has_value());
  EXPECT_DOUBLE_EQ(info->x, 274);
  EXPECT_DOUBLE_EQ(info->y, 400);
  EXPECT_EQ(info->depth, 0);
  frames(3);
  EXPECT_EQ(w().particle_count(h.Sname), 15);
  const engine::EmitterRegion* r = w().region(h.emitter1);
  ASSERT_NE(r, nullptr);
  // Relative to the system at y 400, so the spray leaves between y 368 and 432.
  EXPECT_DOUBLE_EQ(r->ymin, -32);
  EXPECT_DOUBLE_EQ(r->ymax, 32);
  EXPECT_EQ(r->distribution, EmitterDistribution::gaussian);
  const engine::ParticleType* spray = w().type(h.particle1);
  ASSERT_NE(spray, nullptr);
  EXPECT_DOUBLE_EQ(spray->direction.min, 180);
  EXPECT_DOUBLE_EQ(spray->direction.wiggle, 10);
  EXPECT_EQ(spray->color[1], engine::kWhite);
}

TEST_F(Scripts, CoalStreamsFromTheBodyAfterAFirstHandful) {
  const ParticleHandles h = runner::scr_particle_coal(room(), 300, 400);
  const auto info = w().system(h.Sname);
  ASSERT_TRUE(info.has_value());
  EXPECT_DOUBLE_EQ(info->x, 274);
  EXPECT_EQ(info->depth, -10);
  // Read before any update, so the stream has added nothing yet. The size may lie anywhere from 5
  // to 20, which is why the later count is taken relative to it.
  const int handful = info->particles;
  EXPECT_GE(handful, 5);
  EXPECT_LE(handful, 20);
  // `emitter1` names the handful's emitter: the vertical segment through the origin.
  const engine::EmitterRegion* r = w().region(h.emitter1);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->shape, EmitterShape::ellipse);
  EXPECT_DOUBLE_EQ(r->ymin, -32);
  // The stream belongs to another emitter, which adds 5 a frame: 10 after two updates.
  EXPECT_EQ(w().stream_count(h.emitter1), 0);
  frames(2);
  EXPECT_EQ(w().particle_count(h.Sname), handful + 10);
  // The stream leaves from the body itself: 26 px right of the system.
  const auto newest = w().particles(h.Sname).back();
  // The last particle in the list is the newest and still stands where it was born: 274 + 26.
  EXPECT_DOUBLE_EQ(newest.x, 300);
  EXPECT_DOUBLE_EQ(newest.y, 400);
}

// Neither script takes a position, only the room. The streams are already set up on return, so the
// caller has to place the system before the next update if the first particles are to start in the
// right place.
TEST_F(Scripts, SnowAndTheSpaceCatsSkyWaitForTheirCallerToPlaceThem) {
  const ParticleHandles snow = runner::scr_particle_snow(room());
  EXPECT_EQ(w().system(snow.Sname)->depth, 101);
  EXPECT_EQ(w().stream_count(snow.emitter1), 1);
  const ParticleHandles nyan = runner::scr_particle_nyan(room());
  EXPECT_EQ(w().system(nyan.Sname)->depth, 1);
  EXPECT_EQ(w().stream_count(nyan.emitter1), 1);
  EXPECT_EQ(w().stream_count(nyan.emitter2), 1);
  ASSERT_NE(w().type(nyan.particle1)->sprite, nullptr);
  EXPECT_EQ(w().type(nyan.particle1)->sprite->name, runner::kTwinkleParticleSprite);
  EXPECT_TRUE(w().type(nyan.particle1)->stretch);
  EXPECT_EQ(w().type(nyan.particle1)->life_max, 30);
  EXPECT_EQ(w().type(nyan.particle2)->sprite->name, runner::kTrailParticleSprite);
  EXPECT_EQ(w().type(nyan.particle2)->life_max, 200);
}

TEST(VideoCoins, APaidVideoThrowsItsCoinsFromTheViewsTopAndTheRoomEndFreesThem) {
  DeathWorld d;
  engine::ds::Map answer;
  answer.set("id", 101);
  answer.set("currname", "coins");
  answer.set("curramount", 20);
  d.room().post_async(answer);
  d.w().frame();
  const engine::ParticleHandle burst = d.ctl().video.Sname;
  const auto info = d.particles().system(burst);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->particles, 20);
  EXPECT_EQ(info->depth, -10);
  d.room().restart_room();
  d.w().frame();
  EXPECT_FALSE(d.particles().system_exists(burst));
}

}  // namespace
