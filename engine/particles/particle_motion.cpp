// Birth, the frame's change and motion, and drawing of particles.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/angle.h"
#include "engine/particles/particles.h"

namespace engine {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDegrees = 180 / std::numbers::pi;
// A Gaussian place is a normal deviate of a sixth of the extent about the middle, so the
// region's edges stand three deviations out.
constexpr double kGaussianDeviation = 1.0 / 6.0;
constexpr int kRedraws = 16;  // then the place is clamped into the region

// Equal bounds return the value itself without calling the generator.
double between(Random& rng, double lo, double hi) {
  return lo == hi ? lo : rng.range(lo, hi);
}

// A place from 0 to 1 along one side of the region.
double place(Random& rng, EmitterDistribution d) {
  if (d == EmitterDistribution::linear) return rng.range(0, 1);
  for (int i = 0; i < kRedraws; ++i) {
    const double u = 0.5 + rng.gaussian() * kGaussianDeviation;
    if (u >= 0 && u <= 1) return u;
  }
  return 0.5;
}

// A point of the unit disc about the origin.
void disc_point(Random& rng, EmitterDistribution d, double& a, double& b) {
  for (int i = 0; i < kRedraws; ++i) {
    a = 2 * place(rng, d) - 1;
    b = 2 * place(rng, d) - 1;
    if (a * a + b * b <= 1) return;
  }
  a = b = 0;
}

// Channels are subtracted as doubles, so a falling channel works: 200 to 100 at 0.25 gives 175.
Color mix(Color a, Color b, double t) {
  auto ch = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<int>(std::lround(x + (static_cast<double>(y) - x) * t));
  };
  return Color::rgb(ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b));
}

template <class T, class Mix>
T over_life(const std::array<T, 3>& v, double t, Mix m) {
  // The three values sit at the start, middle and end of life. At 0.25 the result is halfway from
  // the first to the second; at 0.5 it is exactly the second.
  return t < 0.5 ? m(v[0], v[1], t * 2) : m(v[1], v[2], (t - 0.5) * 2);
}

}  // namespace

// `type` is an index into the system's type list, not a handle. Particles start at age 0 with
// positions relative to the system, whose own position is added in view_of.
void ParticleWorld::emit(System& s, const Emitter& e, int type, int count, Random& rng) {
  const ParticleType& t = s.types[static_cast<std::size_t>(type)].second;
  const EmitterRegion& r = e.region;
  for (int n = 0; n < count; ++n) {
    Particle p;
    p.type = type;
    switch (r.shape) {
      case EmitterShape::rectangle:
        p.x = r.xmin + place(rng, r.distribution) * (r.xmax - r.xmin);
        p.y = r.ymin + place(rng, r.distribution) * (r.ymax - r.ymin);
        break;
      case EmitterShape::ellipse: {
        double a = 0, b = 0;
        disc_point(rng, r.distribution, a, b);
        // The unit disc is scaled by half the extent: from 10 to 30, a = 0.5 lands on 20 + 5 = 25.
        p.x = (r.xmin + r.xmax) / 2 + a * (r.xmax - r.xmin) / 2;
        p.y = (r.ymin + r.ymax) / 2 + b * (r.ymax - r.ymin) / 2;
        break;
      }
      case EmitterShape::line: {
        // One draw serves both coordinates, which keeps the point on the segment.
        const double u = place(rng, r.distribution);
        p.x = r.xmin + u * (r.xmax - r.xmin);
        p.y = r.ymin + u * (r.ymax - r.ymin);
        break;
      }
    }
    p.size = between(rng, t.size.min, t.size.max);
    p.speed = between(rng, t.speed.min, t.speed.max);
    p.direction = between(rng, t.direction.min, t.direction.max);
    p.orientation = between(rng, t.orientation.min, t.orientation.max);
    // A life of at least 1 keeps the division by life in view_of valid.
    p.life = std::max(1, rng.irandom_range(t.life_min, t.life_max));
    p.phase = rng.random(kTwoPi);
    p.phase_step = kTwoPi / between(rng, kWiggleMinPeriod, kWiggleMaxPeriod);
    const int frames = t.sprite ? t.sprite->frame_count() : 1;
    p.start_frame = t.random_frame && frames > 1 ? rng.irandom(frames - 1) : 0;
    s.particles.push_back(p);
  }
}

// Ages and moves the existing particles, removes the expired ones, then lets the streams emit.
// Because emission comes last, newborns are not moved or aged until the next update, and a
// particle with life 1 can be drawn once before it goes.
void ParticleWorld::update(Random& rng) {
  for (auto& [handle, s] : systems_) {
    for (Particle& p : s.particles) {
      ++p.age;
      if (p.age >= p.life) continue;
      const ParticleType& t = s.types[static_cast<std::size_t>(p.type)].second;
      p.phase = std::fmod(p.phase + p.phase_step, kTwoPi);
      p.size = std::max(0.0, p.size + t.size.incr);
      p.speed = std::max(0.0, p.speed + t.speed.incr);
      p.direction += t.direction.incr;
      p.orientation += t.orientation.incr;
      // Gravity is added as a vector and the sum turned back into speed and direction: speed 3 at
      // 0 degrees with gravity 4 at 90 becomes speed 5 at about 53 degrees.
      if (t.gravity != 0) {
        double s1, c1, sg, cg;
        sin_cos_degrees(p.direction, s1, c1);
        sin_cos_degrees(t.gravity_direction, sg, cg);
        const double vx = p.speed * c1 + t.gravity * cg;
        const double vy = p.speed * s1 + t.gravity * sg;  // upward positive
        p.speed = std::hypot(vx, vy);
        // At zero speed atan2 would give 0, so the old direction is kept instead.
        if (p.speed > 0) p.direction = std::atan2(vy, vx) * kDegrees;
      }
      // Wiggle bends this step only and is never written back to speed or direction, so it swings
      // around the stored values without accumulating.
      const double wig = std::sin(p.phase);
      const double spd = std::max(0.0, p.speed + t.speed.wiggle * wig);
      double sd, cd;
      sin_cos_degrees(p.direction + t.direction.wiggle * wig, sd, cd);
      p.x += spd * cd;
      // Directions count upward as positive while y grows downward, hence the subtraction.
      p.y -= spd * sd;
    }
    std::erase_if(s.particles, [](const Particle& p) { return p.age >= p.life; });
    for (const Emitter& e : s.emitters)
      if (e.stream_type >= 0 && e.stream_count > 0) emit(s, e, e.stream_type, e.stream_count, rng);
  }
}

// Works out the drawn state without changing the particle, so drawing repeatedly between updates
// gives the same picture.
ParticleView ParticleWorld::view_of(const System& s, const Particle& p) const {
  const auto& [handle, t] = s.types[static_cast<std::size_t>(p.type)];
  const double wig = std::sin(p.phase);
  const double life_part = static_cast<double>(p.age) / p.life;
  ParticleView v;
  v.type = handle;
  v.x = s.x + p.x;
  v.y = s.y + p.y;
  v.size = std::max(0.0, p.size + t.size.wiggle * wig);
  v.speed = std::max(0.0, p.speed + t.speed.wiggle * wig);
  v.direction = p.direction + t.direction.wiggle * wig;
  // A relative orientation follows the direction after its wiggle, so the image swings with the
  // motion.
  v.angle = p.orientation + t.orientation.wiggle * wig + (t.orientation_relative ? v.direction : 0);
  v.color = over_life(t.color, life_part, mix);
  v.alpha = over_life(t.alpha, life_part, [](double a, double b, double k) { return a + (b - a) * k; });
  v.age = p.age;
  v.life = p.life;
  const int frames = t.sprite ? t.sprite->frame_count() : 1;
  int f = p.start_frame;
  if (t.sprite && t.animate) {
    // Stretching spreads the frames over the whole life: age 5 of 20 with 8 frames adds 2.
    // Otherwise each update advances one frame, and the modulo below wraps it round.
    f += t.stretch ? static_cast<int>(std::floor(life_part * frames)) : p.age;
  }
  v.frame = frames > 0 ? f % frames : 0;
  return v;
}

// An unknown system draws nothing. Blend is set per particle because types may differ, and the
// canvas's earlier mode is restored at the end so later draws are unaffected.
void ParticleWorld::draw(ParticleHandle system, Canvas& canvas) const {
  const System* s = find(system);
  if (!s || s->particles.empty()) return;
  const Blend before = canvas.blend();
  for (const Particle& p : s->particles) {
    const ParticleType& t = s->types[static_cast<std::size_t>(p.type)].second;
    const Sprite& img = t.sprite ? *t.sprite : square_;
    if (img.frame_count() == 0) continue;
    const ParticleView v = view_of(*s, p);
    // The square sprite is 8 px; a size of 1 makes it the built-in 64 px.
    const double unit = t.sprite ? 1.0 : kParticleSquareSide / img.width;
    canvas.set_blend(t.blend);
    canvas.draw_sprite(img, v.frame, v.x, v.y, v.size * t.xscale * unit, v.size * t.yscale * unit, v.angle,
                       v.color, v.alpha);
  }
  canvas.set_blend(before);
}

}  // namespace engine
