#pragma once
// Particle systems. A system has a place in the room and a depth; its particle types and
// emitters belong to it, and its particles and emitter regions live in its own coordinates,
// so moving the system moves every live particle with it. Systems, types and emitters are
// addressed by plain integer handles that are never reused: a handle whose system is gone
// names nothing, and every call with it does nothing.
//
// Each frame the room calls update() once, drawn or not: every live particle ages, changes
// and moves, then every streaming emitter adds its particles. Randomness comes only from
// the generator passed in, the room's cosmetic one, so effects never change the course.
//
// Wiggle: each particle swings smoothly around its value. It draws, at birth, a phase and a
// period between kWiggleMinPeriod and kWiggleMaxPeriod frames; in every frame the value in
// use is the particle's own value plus wiggle × sin(phase), so a wiggle of w swings it by up
// to w either way without drifting. One phase serves size, speed, direction and orientation.
//
// Gaussian spread: an emitter with the Gaussian distribution places each coordinate (or the
// place along a line) by a normal deviate centred on the region's middle, with a deviation
// of a sixth of the region's extent, drawn again when it falls outside the region; so
// nearly every particle lands within the middle two thirds and none outside the region. In
// an ellipse the pair is drawn again until it lies inside. The linear distribution spreads
// evenly over the rectangle, the ellipse's area or the line.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/gfx/canvas.h"
#include "engine/gfx/color.h"
#include "engine/gfx/sprite.h"
#include "engine/random/random.h"

namespace engine {

using ParticleHandle = std::int64_t;
inline constexpr ParticleHandle kNoParticles = -1;

// The built-in square, 64 px wide at size 1 and scale 1.
inline constexpr double kParticleSquareSide = 64;  // px
inline constexpr double kWiggleMinPeriod = 6;      // frames
inline constexpr double kWiggleMaxPeriod = 20;     // frames

enum class EmitterShape { rectangle, ellipse, line };
enum class EmitterDistribution { linear, gaussian };

// A value each particle draws between min and max at birth, changes by incr every frame
// and swings by wiggle (see above).
struct ParticleRange {
  double min = 0, max = 0;
  double incr = 0;    // per frame
  double wiggle = 0;  // either way
  static constexpr ParticleRange exactly(double v) { return {v, v, 0, 0}; }
};

// How the particles of one type look and move. Angles are degrees, counter-clockwise, 0
// pointing right; speeds are px per frame; life is in frames.
struct ParticleType {
  // The image: the built-in square when null, else this sprite.
  const Sprite* sprite = nullptr;
  bool animate = false;       // the frames play, one a frame
  bool stretch = false;       // with animate: the frames spread over the particle's life
  bool random_frame = false;  // starts on a random frame instead of the first
  ParticleRange size = ParticleRange::exactly(1);
  double xscale = 1, yscale = 1;
  // Blended from the first through the second (at half the life) to the third.
  std::array<Color, 3> color{kWhite, kWhite, kWhite};
  std::array<double, 3> alpha{1, 1, 1};
  Blend blend = Blend::normal;
  ParticleRange speed;
  ParticleRange direction;
  ParticleRange orientation;
  bool orientation_relative = false;  // the drawn angle adds the direction of motion
  double gravity = 0;                 // px per frame, added every frame
  double gravity_direction = 270;     // down
  int life_min = 100, life_max = 100;

  void set_color(Color c) { color = {c, c, c}; }
  void set_colors(Color start, Color middle, Color end) { color = {start, middle, end}; }
  void set_alpha(double a) { alpha = {a, a, a}; }
};

struct EmitterRegion {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // system coordinates
  EmitterShape shape = EmitterShape::rectangle;
  EmitterDistribution distribution = EmitterDistribution::linear;
};

// One live particle as it would be drawn, in room coordinates.
struct ParticleView {
  ParticleHandle type = kNoParticles;
  double x = 0, y = 0;
  double size = 0;
  double angle = 0;      // as drawn
  double speed = 0;      // of this frame's motion
  double direction = 0;  // of this frame's motion
  Color color = kWhite;
  double alpha = 1;
  int frame = 0;
  int age = 0, life = 0;
};

struct ParticleSystemInfo {
  double x = 0, y = 0;
  int depth = 0;
  int particles = 0;
};

class ParticleWorld {
 public:
  ParticleWorld();
  ~ParticleWorld();
  ParticleWorld(const ParticleWorld&) = delete;
  ParticleWorld& operator=(const ParticleWorld&) = delete;

  // --- systems ------------------------------------------------------------------------
  ParticleHandle create_system(double x, double y, int depth);
  // Frees the system with its types, emitters and live particles at once.
  void destroy_system(ParticleHandle system);
  bool system_exists(ParticleHandle system) const;
  void move_system(ParticleHandle system, double x, double y);
  void set_system_depth(ParticleHandle system, int depth);
  std::optional<ParticleSystemInfo> system(ParticleHandle system) const;
  // The system a type or an emitter belongs to, or kNoParticles.
  ParticleHandle owner(ParticleHandle type_or_emitter) const;

  // --- types ----------------------------------------------------------------------------
  ParticleHandle create_type(ParticleHandle system, const ParticleType& type);
  // The type to read or change (changes reach live particles from the next frame, except
  // the values drawn at birth); null when it is gone.
  ParticleType* type(ParticleHandle type);
  const ParticleType* type(ParticleHandle type) const;

  // --- emitters -------------------------------------------------------------------------
  ParticleHandle create_emitter(ParticleHandle system);
  void set_region(ParticleHandle emitter, const EmitterRegion& region);
  const EmitterRegion* region(ParticleHandle emitter) const;
  // Adds `per_frame` particles of `type` every frame from now on (0 stops the stream).
  void stream(ParticleHandle emitter, ParticleHandle type, int per_frame);
  int stream_count(ParticleHandle emitter) const;
  // Adds `count` particles of `type` at once.
  void burst(ParticleHandle emitter, ParticleHandle type, int count, Random& rng);

  // --- the frame ------------------------------------------------------------------------
  void update(Random& rng);
  // Systems back to front (highest depth first; the older first within a depth).
  std::vector<ParticleHandle> draw_order() const;
  // Draws the particles of one system, the oldest first.
  void draw(ParticleHandle system, Canvas& canvas) const;

  // --- inspection -----------------------------------------------------------------------
  int particle_count(ParticleHandle system) const;
  std::vector<ParticleView> particles(ParticleHandle system) const;

  // Removes every system (at room end).
  void clear();
  int system_count() const { return static_cast<int>(systems_.size()); }

 private:
  struct Particle {
    int type = 0;                                                // index into the system's types
    double x = 0, y = 0;                                         // system coordinates
    double size = 0, speed = 0, direction = 0, orientation = 0;  // without the wiggle
    double phase = 0, phase_step = 0;                            // radians, radians per frame
    int start_frame = 0;
    int age = 0, life = 1;
  };
  struct Emitter {
    ParticleHandle handle = kNoParticles;
    EmitterRegion region;
    int stream_type = -1;  // index into the system's types
    int stream_count = 0;
  };
  struct System {
    double x = 0, y = 0;
    int depth = 0;
    std::vector<std::pair<ParticleHandle, ParticleType>> types;
    std::vector<Emitter> emitters;
    std::vector<Particle> particles;  // oldest first
  };

  System* find(ParticleHandle system);
  const System* find(ParticleHandle system) const;
  Emitter* find_emitter(ParticleHandle emitter, System** owner_out);
  const Emitter* find_emitter(ParticleHandle emitter) const;
  int type_index(const System& s, ParticleHandle type) const;
  void emit(System& s, const Emitter& e, int type, int count, Random& rng);
  ParticleView view_of(const System& s, const Particle& p) const;

  std::map<ParticleHandle, System> systems_;                  // in creation order
  std::unordered_map<ParticleHandle, ParticleHandle> owner_;  // type or emitter -> system
  ParticleHandle next_handle_ = 1;
  Sprite square_;
};

}  // namespace engine
