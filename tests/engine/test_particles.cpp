// Particle systems: handles that die with their system, particles that live in the system's
// coordinates, streams and bursts, and how a particle changes over its life.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/gfx/recording_canvas.h"
#include "engine/particles/particles.h"
#include "tests/engine/text_sprites.h"

namespace {

using engine::EmitterDistribution;
using engine::EmitterRegion;
using engine::EmitterShape;
using engine::kNoParticles;
using engine::ParticleHandle;
using engine::ParticleRange;
using engine::ParticleType;
using engine::ParticleWorld;

// A type that stands still for its whole life unless a test says otherwise.
ParticleType still(int life = 100) {
  // Equal bounds fix the lifetime, so tests can count the exact frame in which a particle dies.
  ParticleType t;
  t.life_min = t.life_max = life;
  return t;
}

// The region takes left, right, top, bottom, so a point repeats each coordinate.
EmitterRegion point(double x, double y) {
  return EmitterRegion{x, x, y, y};
}

class Particles : public ::testing::Test {
 protected:
  // A system with one type and one emitter at the given point.
  void make(const ParticleType& t, EmitterRegion r = point(0, 0), double x = 0, double y = 0, int depth = 0) {
    // The system comes first because the type and the emitter belong to it. Calling this again
    // makes a further system and points the three handles at it; the earlier one stays in the
    // world.
    sys = world.create_system(x, y, depth);
    type = world.create_type(sys, t);
    em = world.create_emitter(sys);
    world.set_region(em, r);
  }

  ParticleWorld world;
  // A fixed seed keeps the random tests repeatable. The same-seed test below has to use the same
  // number.
  engine::Random rng{11};
  ParticleHandle sys = kNoParticles, type = kNoParticles, em = kNoParticles;
};

TEST_F(Particles, MovingASystemMovesItsLiveParticles) {
  ParticleType t = still();
  t.speed = ParticleRange::exactly(2);
  t.direction = ParticleRange::exactly(0);
  make(t, point(10, 20), 100, 200);
  world.burst(em, type, 3, rng);
  world.update(rng);
  const auto before = world.particles(sys);
  ASSERT_EQ(before.size(), 3u);
  // Particle positions are stored relative to the system and reported in world coordinates. One
  // update at speed 2 took the particle from 10 to 12, reported as 112; after the move the same 12
  // is reported as 142.
  world.move_system(sys, 130, 150);
  const auto after = world.particles(sys);
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_DOUBLE_EQ(after[i].x, before[i].x + 30);
    EXPECT_DOUBLE_EQ(after[i].y, before[i].y - 50);
  }
  EXPECT_DOUBLE_EQ(after[0].x, 130 + 10 + 2);
}

TEST_F(Particles, AStreamAddsItsCountEveryFrameUntilTheFirstOnesDie) {
  make(still(5));
  // Nothing is born at this call; the updates do it.
  world.stream(em, type, 3);
  for (int f = 1; f <= 5; ++f) {
    world.update(rng);
    // Newborns are not aged by the update that makes them, so with a life of 5 the first three are
    // still there after the fifth update, making 15. Ageing them at once would leave 12.
    EXPECT_EQ(world.particle_count(sys), 3 * f);
  }
  // The first three lived five frames: from now on as many die as are born.
  for (int f = 0; f < 10; ++f) {
    world.update(rng);
    EXPECT_EQ(world.particle_count(sys), 15);
  }
  // A count of zero switches the stream off. The last three were born in the update just before,
  // so five more updates empty the system.
  world.stream(em, type, 0);
  for (int f = 0; f < 5; ++f) world.update(rng);
  EXPECT_EQ(world.particle_count(sys), 0);
}

TEST_F(Particles, ABurstAddsItsCountOnceAtTheCall) {
  make(still(10));
  // Present at once, without an update. With a life of 10 they last through nine updates and go in
  // the tenth.
  world.burst(em, type, 7, rng);
  EXPECT_EQ(world.particle_count(sys), 7);
  for (int f = 0; f < 9; ++f) {
    world.update(rng);
    EXPECT_EQ(world.particle_count(sys), 7);
  }
  world.update(rng);
  EXPECT_EQ(world.particle_count(sys), 0);
  EXPECT_TRUE(world.system_exists(sys));  // an empty system stays until it is destroyed
}

TEST_F(Particles, ABurstOfNothingMakesNoParticles) {
  make(still());
  // A count of zero is valid and does nothing: the system itself stays.
  world.burst(em, type, 0, rng);
  world.update(rng);
  EXPECT_EQ(world.particle_count(sys), 0);
  EXPECT_EQ(world.system_count(), 1);
}

TEST_F(Particles, DestroyingASystemFreesItsParticlesTypesAndEmitters) {
  make(still());
  world.stream(em, type, 2);
  world.update(rng);
  world.destroy_system(sys);
  EXPECT_FALSE(world.system_exists(sys));
  EXPECT_EQ(world.particle_count(sys), 0);
  // Types and emitters belong to their system, so their handles die with it and lookups give null
  // or kNoParticles.
  EXPECT_EQ(world.type(type), nullptr);
  EXPECT_EQ(world.region(em), nullptr);
  EXPECT_EQ(world.owner(em), kNoParticles);
  // Everything done with a gone handle does nothing.
  world.destroy_system(sys);
  world.burst(em, type, 5, rng);
  world.stream(em, type, 5);
  world.move_system(sys, 1, 1);
  world.update(rng);
  // The calls above must not bring anything back under the old handles.
  EXPECT_EQ(world.system_count(), 0);
}

// Were a number given out again, an old handle kept by a game object would silently act on someone
// else's system.
TEST_F(Particles, HandlesAreNeverReused) {
  const ParticleHandle a = world.create_system(0, 0, 0);
  world.destroy_system(a);
  const ParticleHandle b = world.create_system(0, 0, 0);
  EXPECT_NE(a, b);
  EXPECT_FALSE(world.system_exists(a));
}

TEST_F(Particles, ClearFreesEverySystem) {
  make(still());
  world.create_system(5, 5, 3);
  world.burst(em, type, 4, rng);
  world.clear();
  EXPECT_EQ(world.system_count(), 0);
  EXPECT_FALSE(world.system_exists(sys));
}

TEST_F(Particles, ATypeOfAnotherSystemIsNotEmitted) {
  make(still());
  const ParticleHandle other = world.create_system(0, 0, 0);
  const ParticleHandle foreign = world.create_type(other, still());
  // A type can be used only by emitters of its own system. A mismatch is ignored, and neither
  // system gains a particle.
  world.burst(em, foreign, 3, rng);
  world.stream(em, foreign, 3);
  world.update(rng);
  EXPECT_EQ(world.particle_count(sys), 0);
  EXPECT_EQ(world.particle_count(other), 0);
}

TEST_F(Particles, GravityAddsItsAmountEveryFrame) {
  ParticleType t = still();
  t.gravity = 0.5;
  make(t);
  world.burst(em, type, 1, rng);
  double expected = 0;
  for (int f = 1; f <= 6; ++f) {
    world.update(rng);
    // Gravity is added to the speed before the move: the steps are 0.5, 1.0, 1.5 and so on, so y
    // is 0.5, then 1.5, then 3.
    expected += 0.5 * f;
    const auto p = world.particles(sys).at(0);
    EXPECT_NEAR(p.y, expected, 1e-9);
    EXPECT_DOUBLE_EQ(p.x, 0);
    EXPECT_NEAR(p.speed, 0.5 * f, 1e-9);
    // Angles run counterclockwise while y grows downwards, so falling is -90. The direction
    // follows from the combined motion, though the type gave none.
    EXPECT_NEAR(p.direction, -90, 1e-9);
  }
}

TEST_F(Particles, SpeedAndDirectionChangeByTheirIncrements) {
  ParticleType t = still();
  // The four values are minimum, maximum, increment per frame and wiggle.
  t.speed = {1, 1, 0.5, 0};
  t.direction = {90, 90, 0, 0};
  make(t);
  world.burst(em, type, 1, rng);
  world.update(rng);  // speed 1.5, straight up
  world.update(rng);  // speed 2
  const auto p = world.particles(sys).at(0);
  // The increment comes before the move: 1.5 + 2 = 3.5 upwards. Moving first would give 1 + 1.5 =
  // 2.5.
  EXPECT_NEAR(p.y, -3.5, 1e-9);
  EXPECT_NEAR(p.x, 0, 1e-9);
}

TEST_F(Particles, AWiggleSwingsTheValueBothWaysWithinItsAmount) {
  // The life must exceed the 150 frames watched, or at(0) would throw once the particle was gone.
  ParticleType t = still(200);
  t.size = {1, 1, 0, 0.25};
  make(t);
  world.burst(em, type, 1, rng);
  double lo = 10, hi = -10;
  for (int f = 0; f < 150; ++f) {
    world.update(rng);
    const double s = world.particles(sys).at(0).size;
    lo = std::min(lo, s);
    hi = std::max(hi, s);
  }
  // The first two checks hold the swing within 1 ± 0.25; the next two make sure that it really
  // swings, and to both sides.
  EXPECT_GE(lo, 0.75 - 1e-9);
  EXPECT_LE(hi, 1.25 + 1e-9);
  EXPECT_LT(lo, 0.9);
  EXPECT_GT(hi, 1.1);
}

TEST_F(Particles, ThreeColoursAndAlphasAreBlendedOverTheLife) {
  ParticleType t = still(10);
  t.set_colors(engine::Color::rgb(200, 0, 0), engine::Color::rgb(0, 200, 0), engine::Color::rgb(0, 0, 200));
  t.alpha = {1, 0.5, 0};
  make(t);
  world.burst(em, type, 1, rng);
  // At birth the first colour is used unblended.
  EXPECT_EQ(world.particles(sys).at(0).color, engine::Color::rgb(200, 0, 0));
  for (int f = 0; f < 5; ++f) world.update(rng);
  auto p = world.particles(sys).at(0);
  // Half the life is over, which is exactly where the second values apply.
  EXPECT_EQ(p.color, engine::Color::rgb(0, 200, 0));
  EXPECT_DOUBLE_EQ(p.alpha, 0.5);
  world.update(rng);
  p = world.particles(sys).at(0);
  // At age 6 of 10 the second half is one fifth through: green falls to 200 * 0.8 = 160, blue
  // rises to 200 * 0.2 = 40, and alpha goes from 0.5 to 0.4.
  EXPECT_EQ(p.color, engine::Color::rgb(0, 160, 40));
  EXPECT_DOUBLE_EQ(p.alpha, 0.4);
}

TEST_F(Particles, OrientationCanFollowTheMotion) {
  ParticleType t = still();
  t.speed = ParticleRange::exactly(1);
  t.direction = ParticleRange::exactly(30);
  t.orientation = ParticleRange::exactly(10);
  t.orientation_relative = true;
  make(t);
  world.burst(em, type, 1, rng);
  world.update(rng);
  EXPECT_NEAR(world.particles(sys).at(0).angle, 40, 1e-9);
  // The type is changed in place and no update follows, so the angle has to be worked out from the
  // type when it is read, not stored at birth. It drops from 30 + 10 to 10.
  world.type(type)->orientation_relative = false;
  EXPECT_NEAR(world.particles(sys).at(0).angle, 10, 1e-9);
}

TEST_F(Particles, SpriteFramesPlayOrSpreadOverTheLife) {
  const engine::Sprite img = test_art::sprite("spark", {{"#"}, {"#"}, {"#"}, {"#"}});
  ParticleType t = still(8);
  // The type just points at the sprite, so the sprite has to stay alive while its particles are in
  // use.
  t.sprite = &img;
  t.animate = true;
  t.stretch = true;
  make(t);
  world.burst(em, type, 1, rng);
  std::vector<int> frames;
  for (int f = 0; f < 8; ++f) {
    // Read before the update, because the eighth update ends the particle and at(0) would then
    // throw.
    frames.push_back(world.particles(sys).at(0).frame);
    world.update(rng);
  }
  // Stretching spreads four frames over eight steps, two steps a frame: age 5 gives 5 * 4 / 8 = 2,
  // rounded down.
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3}));

  // Without animation the sprite keeps its first frame. The second make gives a new system, so
  // at(0) is the new particle.
  ParticleType still_img = still(8);
  still_img.sprite = &img;
  make(still_img);
  world.burst(em, type, 1, rng);
  for (int f = 0; f < 3; ++f) world.update(rng);
  EXPECT_EQ(world.particles(sys).at(0).frame, 0);
}

TEST_F(Particles, ARandomStartFrameUsesEveryFrame) {
  const engine::Sprite img = test_art::sprite("spark", {{"#"}, {"#"}, {"#"}});
  ParticleType t = still();
  t.sprite = &img;
  t.random_frame = true;
  make(t);
  // With three frames the chance that 60 even picks miss one is about 3 * (2/3)^60, below one in a
  // billion.
  world.burst(em, type, 60, rng);
  std::set<int> seen;
  for (const auto& p : world.particles(sys)) seen.insert(p.frame);
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

struct RegionCase {
  const char* name;
  EmitterShape shape;
  EmitterDistribution distribution;
};

// Joins the fixture above with a parameter, so one test body runs for each shape and distribution.
class Regions : public Particles, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(Regions, EveryParticleIsBornInsideTheRegion) {
  const RegionCase& c = GetParam();
  make(still(), EmitterRegion{-40, 60, 10, 30, c.shape, c.distribution});
  world.burst(em, type, 500, rng);
  for (const auto& p : world.particles(sys)) {
    // The bounds hold for Gaussian spreads too, whose tails must not leave the region.
    EXPECT_GE(p.x, -40);
    EXPECT_LE(p.x, 60);
    EXPECT_GE(p.y, 10);
    EXPECT_LE(p.y, 30);
    // Rescales to -1..1 around the centre (10, 20) with half sizes 50 and 10, so the ellipse
    // becomes the unit circle and the line the diagonal v = u. On the line, x = 35 gives u = 0.5
    // and so y = 25.
    const double u = (p.x - 10) / 50, v = (p.y - 20) / 10;
    if (c.shape == EmitterShape::ellipse) {
      EXPECT_LE(u * u + v * v, 1 + 1e-9);
    } else if (c.shape == EmitterShape::line) {
      EXPECT_NEAR(v, u, 1e-9) << "on the line from corner to corner";
    }
  }
}

// The last argument supplies the test names; GoogleTest needs them unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Regions,
    ::testing::Values(RegionCase{"rectangle", EmitterShape::rectangle, EmitterDistribution::linear},
                      RegionCase{"rectangle_gauss", EmitterShape::rectangle, EmitterDistribution::gaussian},
                      RegionCase{"ellipse", EmitterShape::ellipse, EmitterDistribution::linear},
                      RegionCase{"ellipse_gauss", EmitterShape::ellipse, EmitterDistribution::gaussian},
                      RegionCase{"line", EmitterShape::line, EmitterDistribution::linear},
                      RegionCase{"line_gauss", EmitterShape::line, EmitterDistribution::gaussian}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Particles, AGaussianSpreadGathersAtTheMiddle) {
  // The share of 2000 particles born within `half` of the middle of a 300 px line.
  auto middle_share = [&](EmitterDistribution d, double half) {
    // A new system for each measurement, so the count covers just this burst's particles.
    make(still(), EmitterRegion{0, 300, 0, 0, EmitterShape::rectangle, d});
    world.burst(em, type, 2000, rng);
    int middle = 0;
    for (const auto& p : world.particles(sys)) middle += std::abs(p.x - 150) <= half ? 1 : 0;
    return middle / 2000.0;
  };
  // An even spread puts 100 of 300 pixels, one third, within 50 of the middle. With 2000 particles
  // the random error is about 0.01, well inside the tolerance.
  EXPECT_NEAR(middle_share(EmitterDistribution::linear, 50), 1.0 / 3, 0.05);
  // 68% within 50 is one standard deviation, so the deviation is a sixth of the region's width.
  // Within 100, two deviations, about 95% are expected.
  EXPECT_NEAR(middle_share(EmitterDistribution::gaussian, 50), 0.68, 0.05);
  EXPECT_GT(middle_share(EmitterDistribution::gaussian, 100), 0.93);
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
  ParticleType t = still();
  t.speed = {1, 5, 0, 0};
  t.direction = {0, 359, 0, 10};
  make(t, EmitterRegion{0, 50, 0, 50});
  world.burst(em, type, 20, rng);
  world.update(rng);
  const auto a = world.particles(sys);
  ParticleWorld other;
  // Same seed as the fixture's generator, which no test step used before the burst above. Both
  // worlds then take the same random numbers in the same order, including those for the
  // direction's wiggle.
  engine::Random rng2{11};
  const ParticleHandle s2 = other.create_system(0, 0, 0);
  const ParticleHandle t2 = other.create_type(s2, t);
  const ParticleHandle e2 = other.create_emitter(s2);
  other.set_region(e2, EmitterRegion{0, 50, 0, 50});
  other.burst(e2, t2, 20, rng2);
  other.update(rng2);
  const auto b = other.particles(s2);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_DOUBLE_EQ(a[i].x, b[i].x);
    EXPECT_DOUBLE_EQ(a[i].y, b[i].y);
  }
}

TEST_F(Particles, TheSquareIs64PixelsWideAtSizeOneAndKeepsItsBlend) {
  ParticleType t = still();
  t.size = ParticleRange::exactly(0.5);
  t.xscale = 2;
  t.blend = engine::Blend::additive;
  t.set_color(engine::Color::rgb(255, 0, 128));
  make(t, point(4, 6), 100, 50);
  world.burst(em, type, 1, rng);
  engine::RecordingCanvas canvas(true);
  canvas.begin_frame(100, 100, engine::kBlack);
  world.draw(sys, canvas);
  ASSERT_EQ(canvas.calls().size(), 1u);
  const engine::DrawCall& d = canvas.calls()[0];
  ASSERT_NE(d.sprite_ptr, nullptr);
  EXPECT_DOUBLE_EQ(d.sprite_ptr->width * d.xscale, 64);  // size 0.5 at x scale 2
  // The x scale does not touch the height: 64 * 0.5 = 32.
  EXPECT_DOUBLE_EQ(d.sprite_ptr->height * d.yscale, 32);
  // The emitter's point is added to the system's position: 100 + 4 and 50 + 6.
  EXPECT_DOUBLE_EQ(d.x, 104);
  EXPECT_DOUBLE_EQ(d.y, 56);
  EXPECT_EQ(d.color, engine::Color::rgb(255, 0, 128));
  EXPECT_EQ(d.blend, engine::Blend::additive);
  // Drawing switches the blend for the particle and has to put it back, or whatever is drawn next
  // would be additive too.
  EXPECT_EQ(canvas.blend(), engine::Blend::normal);
}

TEST_F(Particles, SystemsAreDrawnBackToFront) {
  const ParticleHandle a = world.create_system(0, 0, 0);
  const ParticleHandle b = world.create_system(0, 0, 101);
  const ParticleHandle c = world.create_system(0, 0, 0);
  const ParticleHandle d = world.create_system(0, 0, -10);
  // Greater depth is drawn first; "a" and "c" share a depth and keep the order of creation.
  EXPECT_EQ(world.draw_order(), (std::vector<ParticleHandle>{b, a, c, d}));
  // A new depth must take effect in the order at once, without an update.
  world.set_system_depth(d, 200);
  EXPECT_EQ(world.draw_order().front(), d);
}

}  // namespace
