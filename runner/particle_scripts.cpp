/*
 * Builds the game's particle effects in the room's particle world. Each effect first creates a
 * system, since types and emitters are created under its handle, then fills in a type, registers
 * it and ties it to an emitter that either streams every frame or bursts once. The handles go back
 * to the caller, who needs Sname to move or destroy the system. The last two functions wrap the
 * coin burst for the video reward and keep that handle in the controller.
 */
#include "runner/particle_scripts.h"

#include <cmath>

#include "runner/game.h"
#include "runner/obj_game.h"

namespace runner {

namespace {

using engine::Color;
using engine::EmitterDistribution;
using engine::EmitterRegion;
using engine::EmitterShape;
using engine::ParticleRange;
using engine::ParticleType;

constexpr double kDown = 270;  // degrees
// The first two values bound the starting value and the fourth is the wiggle, as in the soda's
// direction.
constexpr ParticleRange kAnyDirection{0, 359, 0, 0};

constexpr Color kPink = Color::rgb(255, 0, 128);
constexpr Color kYellow = Color::rgb(255, 255, 0);
constexpr Color kCyan = Color::rgb(0, 255, 255);
constexpr Color kMint = Color::rgb(0, 252, 171);
constexpr Color kPaleYellow = Color::rgb(255, 255, 64);

// Confetti: a band 8 px tall just above the view's top edge, 2 a frame per colour.
constexpr double kConfettiBandTop = -8;  // px
// Three colours at 2 a frame, each living 100 frames, settle at about 600 pieces alive.
constexpr int kConfettiPerColour = 2;
constexpr int kConfettiLife = 100;  // frames

constexpr double kSodaHalfHeight = 32;  // px
// With lives of 40 to 60 frames this keeps roughly 200 to 300 drops in the air.
constexpr int kSodaPerFrame = 5;
constexpr double kSodaDirection = 180;
constexpr double kSodaWiggle = 10;

constexpr int kSprinklesPerColour = 5;

constexpr double kParticleSpriteScale = 4;
constexpr int kTwinkleLife = 30;
constexpr int kTrailLife = 200;

constexpr int kCoinLife = 60;

constexpr int kSnowLife = 500;
constexpr double kSnowWiggle = 5;

constexpr double kCoalSize = 4;
constexpr int kCoalLife = 60;
constexpr int kCoalPerFrame = 5;
constexpr int kCoalHandfulMin = 5, kCoalHandfulMax = 20;
constexpr double kCoalHalfHeight = 32;  // px

// Sets only the size; callers add colour, motion and life before registering the type.
ParticleType square(double size) {
  ParticleType t;
  t.size = ParticleRange::exactly(size);
  return t;
}

ParticleType sprite_type(const engine::Room& room, std::string_view name, double size, double scale) {
  ParticleType t;
  t.sprite = sprite(room, name);
  t.size = ParticleRange::exactly(size);
  t.xscale = t.yscale = scale;
  return t;
}

// Equal bounds give every particle the same life.
void set_life(ParticleType& t, int lo, int hi) {
  t.life_min = lo;
  t.life_max = hi;
}

// A vertical segment through the system's origin.
EmitterRegion segment(double half_height) {
  // Both x bounds are 0, so only y varies: a half height of 32 gives a line from -32 to 32, with
  // the gaussian spread favouring its middle.
  return EmitterRegion{0, 0, -half_height, half_height, EmitterShape::ellipse, EmitterDistribution::gaussian};
}

}  // namespace

ParticleHandles scr_particle_con(engine::Room& room) {
  engine::ParticleWorld& w = room.particles();
  const engine::View& v = room.view(1);
  ParticleHandles h;
  // The system stands at the view's top left corner, so the emitter regions below are written
  // relative to that corner.
  h.Sname = w.create_system(v.x, v.y, kConfettiDepth);
  ParticleType t = square(0);
  // Replaces the zero size given to square.
  t.size = {0.09, 0.11, 0, 0.05};
  t.speed = {1, 1, 0.01, 0};
  t.direction = kAnyDirection;
  t.gravity = 0.2;
  t.gravity_direction = kDown;
  t.orientation = {0, 359, 0, 10};
  set_life(t, kConfettiLife, kConfettiLife);
  const Color colours[3] = {kPink, kYellow, kCyan};
  engine::ParticleHandle* types[3] = {&h.particle1, &h.particle2, &h.particle3};
  engine::ParticleHandle* emitters[3] = {&h.emitter1, &h.emitter2, &h.emitter3};
  for (int i = 0; i < 3; ++i) {
    // One description is recoloured and registered three times, so the types differ in nothing but
    // colour.
    t.set_color(colours[i]);
    *types[i] = w.create_type(h.Sname, t);
  }
  for (int i = 0; i < 3; ++i) {
    *emitters[i] = w.create_emitter(h.Sname);
    // Spans the view's width, from 8 px above its top edge down to the edge, so pieces appear out
    // of sight and fall in.
    w.set_region(*emitters[i], EmitterRegion{0, v.w, kConfettiBandTop, 0, EmitterShape::ellipse,
                                             EmitterDistribution::linear});
    w.stream(*emitters[i], *types[i], kConfettiPerColour);
  }
  return h;
}

ParticleHandles scr_particle_soda(engine::Room& room, double x, double y) {
  engine::ParticleWorld& w = room.particles();
  ParticleHandles h;
  // Shifted left by kSprayOffset, the same offset the death body uses when it moves this system
  // with the can.
  h.Sname = w.create_system(x - kSprayOffset, y, kSodaDepth);
  ParticleType t = square(0.1);
  t.set_colors(kPink, engine::kWhite, engine::kWhite);
  t.set_alpha(1);
  t.speed = {3, 7, 0, 0};
  // Only the starting direction: the death body rewrites it on each step through particle1, so the
  // soda type must stay under that handle.
  t.direction = {kSodaDirection, kSodaDirection, 0, kSodaWiggle};
  t.gravity = 0.5;
  t.gravity_direction = kDown;
  t.orientation_relative = true;
  set_life(t, 40, 60);
  h.particle1 = w.create_type(h.Sname, t);
  h.emitter1 = w.create_emitter(h.Sname);
  w.set_region(h.emitter1, segment(kSodaHalfHeight));
  w.stream(h.emitter1, h.particle1, kSodaPerFrame);
  return h;
}

ParticleHandles scr_particle_sprinkle(engine::Room& room, double x, double y) {
  engine::ParticleWorld& w = room.particles();
  ParticleHandles h;
  h.Sname = w.create_system(x, y, kSprinkleDepth);
  ParticleType t = square(0.1);
  t.set_alpha(1);
  t.speed = ParticleRange::exactly(6);
  t.direction = kAnyDirection;
  t.gravity = 0.25;
  t.gravity_direction = kDown;
  t.orientation_relative = true;
  t.blend = engine::Blend::additive;
  set_life(t, 100, 160);
  const Color colours[3] = {kMint, kPaleYellow, kCyan};
  engine::ParticleHandle* types[3] = {&h.particle1, &h.particle2, &h.particle3};
  for (int i = 0; i < 3; ++i) {
    t.set_color(colours[i]);
    *types[i] = w.create_type(h.Sname, t);
  }
  h.emitter1 = w.create_emitter(h.Sname);
  w.set_region(h.emitter1, EmitterRegion{});
  // One burst per colour, 15 sprinkles in all. Nothing streams, so the last one is gone after at
  // most 160 frames, though the system itself remains until destroyed.
  for (auto* type : types) w.burst(h.emitter1, *type, kSprinklesPerColour, room.fx_rng());
  return h;
}

// Two independent pairs of type and emitter share one system at the room's origin. No region is
// set here, so placing the emitters is left to whoever holds the handles.
ParticleHandles scr_particle_nyan(engine::Room& room) {
  engine::ParticleWorld& w = room.particles();
  ParticleHandles h;
  h.Sname = w.create_system(0, 0, kNyanDepth);
  ParticleType twinkle = sprite_type(room, kTwinkleParticleSprite, 1, kParticleSpriteScale);
  twinkle.animate = true;
  twinkle.stretch = true;
  set_life(twinkle, kTwinkleLife, kTwinkleLife);
  h.particle1 = w.create_type(h.Sname, twinkle);
  h.emitter1 = w.create_emitter(h.Sname);
  w.stream(h.emitter1, h.particle1, 1);
  ParticleType trail = sprite_type(room, kTrailParticleSprite, 1, kParticleSpriteScale);
  // At one a frame, about 200 trail pieces are alive at once, against about 30 twinkles.
  set_life(trail, kTrailLife, kTrailLife);
  h.particle2 = w.create_type(h.Sname, trail);
  h.emitter2 = w.create_emitter(h.Sname);
  w.stream(h.emitter2, h.particle2, 1);
  return h;
}

// The line from (x1, y1) to (x2, y2) is relative to the system at (x, y), not to the room.
ParticleHandles scr_particle_coin(engine::Room& room, double x, double y, double x1, double y1, double x2,
                                  double y2, int n) {
  engine::ParticleWorld& w = room.particles();
  ParticleHandles h;
  h.Sname = w.create_system(x, y, kCoinBurstDepth);
  ParticleType t = sprite_type(room, kCoinParticleSprite, 1, kParticleSpriteScale);
  t.speed = {1, 7, 0, 0};
  t.direction = kAnyDirection;
  t.gravity = 0.5;
  t.gravity_direction = kDown;
  t.orientation_relative = true;  // a coin turns as it flies
  set_life(t, kCoinLife, kCoinLife);
  h.particle1 = w.create_type(h.Sname, t);
  h.emitter1 = w.create_emitter(h.Sname);
  // The region takes both x bounds before both y bounds, unlike the parameters: the pudding's -5,
  // -5, 5, 5 becomes -5, 5, -5, 5, a diagonal through the body.
  w.set_region(h.emitter1, EmitterRegion{x1, x2, y1, y2, EmitterShape::line, EmitterDistribution::linear});
  w.burst(h.emitter1, h.particle1, n, room.fx_rng());
  return h;
}

// Also leaves its emitter without a region, for the holder of the handles to place.
ParticleHandles scr_particle_snow(engine::Room& room) {
  engine::ParticleWorld& w = room.particles();
  ParticleHandles h;
  h.Sname = w.create_system(0, 0, kSnowDepth);
  ParticleType t = square(0.1);
  t.set_color(engine::kWhite);
  t.set_alpha(1);
  t.speed = ParticleRange::exactly(1);
  t.direction = {0, 359, 0, kSnowWiggle};
  t.gravity = 0.1;
  t.gravity_direction = kDown;
  t.orientation = {0, 0, 0, kSnowWiggle};
  t.orientation_relative = true;
  t.blend = engine::Blend::additive;
  set_life(t, kSnowLife, kSnowLife);
  h.particle1 = w.create_type(h.Sname, t);
  h.emitter1 = w.create_emitter(h.Sname);
  // One flake a frame with a life of 500 frames levels out at about 500 flakes.
  w.stream(h.emitter1, h.particle1, 1);
  return h;
}

ParticleHandles scr_particle_coal(engine::Room& room, double x, double y) {
  engine::ParticleWorld& w = room.particles();
  ParticleHandles h;
  h.Sname = w.create_system(x - kSprayOffset, y, kCoalDepth);
  ParticleType t = sprite_type(room, kCoalParticleSprite, kCoalSize, 1);
  t.set_alpha(1);
  t.speed = ParticleRange::exactly(1);
  t.direction = kAnyDirection;
  t.gravity = 0.2;
  t.gravity_direction = kDown;
  t.orientation = {0, 359, 0, 0};
  t.orientation_relative = true;
  set_life(t, kCoalLife, kCoalLife);
  h.particle1 = w.create_type(h.Sname, t);
  // The stream leaves from the body itself, back where the system stands.
  const engine::ParticleHandle stream = w.create_emitter(h.Sname);
  // The offset cancels the system's own shift: x - kSprayOffset + kSprayOffset is x again. Equal
  // bounds make the region a single point.
  w.set_region(stream, EmitterRegion{kSprayOffset, kSprayOffset, 0, 0, EmitterShape::rectangle,
                                     EmitterDistribution::gaussian});
  // This emitter's handle is not returned, so a caller can end the stream only by destroying the
  // whole system.
  w.stream(stream, h.particle1, kCoalPerFrame);
  h.emitter1 = w.create_emitter(h.Sname);
  w.set_region(h.emitter1, segment(kCoalHalfHeight));
  // A handful of random size on top of the stream, thrown once from the segment at the shifted
  // origin.
  w.burst(h.emitter1, h.particle1, room.fx_rng().irandom_range(kCoalHandfulMin, kCoalHandfulMax),
          room.fx_rng());
  return h;
}

void start_video_coin_burst(obj_game& g, double coins) {
  engine::Room& room = g.room();
  const engine::View& v = room.view(1);
  // The line runs from 5 px above the view's left corner to its right corner. The amount is
  // rounded, so 12.5 coins become 13. Only the system's handle is kept, which is enough to destroy
  // it later.
  g.video.Sname =
      scr_particle_coin(room, v.x, v.y, 0, -5, v.w, 0, static_cast<int>(std::lround(coins))).Sname;
}

// Relies on the handle stored by start_video_coin_burst. The field is not reset here, so it goes
// on naming the destroyed system until the next start.
void end_video_coin_burst(obj_game& g) {
  g.room().particles().destroy_system(g.video.Sname);
}

}  // namespace runner
