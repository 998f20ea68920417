#pragma once
// The game's particle effects. Each script makes one new particle system with its types and
// emitters and gives back their handles; the caller keeps them (a second call gives new
// handles and leaves the earlier system alive), moves or re-aims the system through them,
// and destroys the system when it is done with it.

#include <string_view>

#include "engine/core/room.h"
#include "engine/particles/particles.h"

namespace runner {

class obj_game;

// What a particle script leaves with its caller; kNoParticles where it makes nothing.
struct ParticleHandles {
  engine::ParticleHandle Sname = engine::kNoParticles;
  engine::ParticleHandle particle1 = engine::kNoParticles;
  engine::ParticleHandle particle2 = engine::kNoParticles;
  engine::ParticleHandle particle3 = engine::kNoParticles;
  engine::ParticleHandle emitter1 = engine::kNoParticles;
  engine::ParticleHandle emitter2 = engine::kNoParticles;
  engine::ParticleHandle emitter3 = engine::kNoParticles;
};

inline constexpr std::string_view kCoinParticleSprite = "s_particle_coin";
inline constexpr std::string_view kCoalParticleSprite = "s_particle_coal";
inline constexpr std::string_view kTwinkleParticleSprite = "s_particle_twinkle";
inline constexpr std::string_view kTrailParticleSprite = "s_particle_trail";

inline constexpr int kConfettiDepth = 0;
inline constexpr int kSodaDepth = 0;
inline constexpr int kSprinkleDepth = -10;
inline constexpr int kNyanDepth = 1;
inline constexpr int kCoinBurstDepth = -10;
inline constexpr int kSnowDepth = 101;  // behind the fill tiles
inline constexpr int kCoalDepth = -10;
// The soda and the coal leave the body from this far left of its origin.
inline constexpr double kSprayOffset = 26;  // px

// Confetti falling from a band along the top edge of view 1, 6 pieces a frame, until the
// system is destroyed. Three types and three emitters, one per colour.
ParticleHandles scr_particle_con(engine::Room& room);
// The soda spray streaming out of the can whose origin is (x, y).
ParticleHandles scr_particle_soda(engine::Room& room, double x, double y);
// One burst of 15 sprinkles from (x, y), in three colours.
ParticleHandles scr_particle_sprinkle(engine::Room& room, double x, double y);
// Twinkles (type and emitter 1) and the trail (2); the caller places both emitters.
ParticleHandles scr_particle_nyan(engine::Room& room);
// A burst of n coins from the line (x1, y1)-(x2, y2), relative to the system at (x, y).
ParticleHandles scr_particle_coin(engine::Room& room, double x, double y, double x1, double y1, double x2,
                                  double y2, int n);
// Snowfall; the caller places the emitter.
ParticleHandles scr_particle_snow(engine::Room& room);
// Coal spewing from (x, y) for as long as the system lives, after a first handful.
// `emitter1` is the handful's emitter.
ParticleHandles scr_particle_coal(engine::Room& room, double x, double y);

// The coin burst of a paid video, from the top edge of the view; its system goes into the
// controller's `Sname`.
void start_video_coin_burst(obj_game& g, double coins);
// Frees the video's coin burst at room end.
void end_video_coin_burst(obj_game& g);

}  // namespace runner
