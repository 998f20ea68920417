#pragma once
// The death body: the runner itself, turned into this object at its last life. It keeps the
// runner's position, facing and movement fields, falls and turns over where it died, adds
// its character's extra, and on its first landing lets the ghost rise out of it.

#include <string>

#include "engine/core/instance.h"
#include "runner/obj_player.h"
#include "runner/particle_scripts.h"

namespace runner {

// At this measured rate or below, the body falls and turns twice as fast per frame, so the
// death takes as long as on a device that keeps up.
inline constexpr double kSlowDeathFps = 30;
inline constexpr double kSlowDeathGravity = 1;  // px per frame per frame
inline constexpr double kTurnDivisor = 5;       // the turn closes 1/5 of the way each frame
inline constexpr double kSlowTurnDivisor = 10;
inline constexpr double kLyingAngle = 90;        // degrees, toward the run
inline constexpr double kFillProbeBelow = 24;    // px below the body's origin: its feet
inline constexpr double kBodyLayer3Drift = 0.1;  // px per frame
inline constexpr int kMaxStepDown = 64;          // px closed one by one on landing

// The soda flood of the can: a wave row over a filled rectangle, rising toward this far
// below the view's top.
inline constexpr double kFloodTop = 200;            // px below the view's top
inline constexpr double kFloodEase = 1.0 / 30.0;    // of the gap, per drawn frame
inline constexpr double kFloodFillBelowWaves = 15;  // px from the surface to the fill
inline constexpr double kWaveCell = 32;             // px between wave sprites
inline constexpr double kWaveStep = 0.25;           // frames per drawn frame
inline constexpr double kWaveMax = 8;
inline constexpr engine::Color kSodaColour = engine::Color::rgb(255, 36, 101);

class obj_player_die : public engine::Instance, public Movement, public ParticleHandles {
 public:
  static constexpr std::string_view kTypeName = "obj_player_die";
  using Parent = engine::Instance;
  void on_changed_from(engine::Instance& old) override;
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& canvas) override;
  void on_room_end() override;
  void on_outside_room() override;

  std::string pick_cha;
  int g = 1;      // 1 until the ghost has been made
  double up = 0;  // can: the flood's surface, room y
  double vi = 0;  // can: frame offset of the wave row
  bool made_particles = false;

 private:
  void death_extra();
  void land();
  void draw_flood(engine::Canvas& canvas);
};

// Frame-rate compensation shared by the body and the cookie half: gravity and turn divisor.
struct FallPace {
  double gravity;
  double turn_divisor;
};
FallPace fall_pace(const engine::Room& room);
// The run's direction at death (1 or -1), as the runner left it with the controller.
int death_direction(const engine::Room& room);

}  // namespace runner
