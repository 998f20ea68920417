#include "engine/random/random.h"

#include <chrono>
#include <cmath>
#include <utility>

// Every draw below is built from next_u64() with integer and IEEE arithmetic only (plus
// log and sqrt for gaussian), never with the standard library's distributions, whose
// results differ between standard libraries: a seed gives the same run on every device.

namespace engine {
namespace {

constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15ull;
// 2^-53: turns the top 53 bits of a draw into a real in [0, 1).
constexpr double kUnitScale = 1.0 / 9007199254740992.0;

// The finaliser of splitmix64: a bijection that spreads every input bit over the output.
std::uint64_t mix64(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

std::uint64_t splitmix64(std::uint64_t& state) {
  state += kGolden;
  return mix64(state);
}

std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

double unit(Random& r) {
  return static_cast<double>(r.next_u64() >> 11) * kUnitScale;
}

// Uniform in 0..bound-1 without modulo bias: draws in the short top slice that would favour
// the low results are thrown away and drawn again.
std::uint64_t below(Random& r, std::uint64_t bound) {
  const std::uint64_t threshold = (0 - bound) % bound;  // 2^64 mod bound
  while (true) {
    const std::uint64_t x = r.next_u64();
    if (x >= threshold) return x % bound;
  }
}

// Uniform whole number between lo and hi, both included, in either order.
std::int64_t between(Random& r, std::int64_t lo, std::int64_t hi) {
  if (hi < lo) std::swap(lo, hi);
  const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
  return lo + static_cast<std::int64_t>(below(r, span));
}

}  // namespace

void Random::seed_with(std::uint64_t seed) {
  // Four distinct splitmix64 states give four distinct outputs, so the state is never all
  // zero (the one state xoshiro cannot leave).
  std::uint64_t sm = seed;
  for (auto& word : s_) word = splitmix64(sm);
}

void Random::reseed() {
  const std::uint64_t k = reseeds_++;
  if (base_) {
    seed_with(mix64(*base_ ^ mix64(k + kGolden)));
    return;
  }
  const auto wall = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const auto tick = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  seed_with(mix64(wall ^ mix64(tick + mix64(k + kGolden))));
}

std::uint64_t Random::next_u64() {
  // xoshiro256** (Blackman and Vigna).
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double Random::random(double n) {
  return range(0.0, n);
}

double Random::range(double lo, double hi) {
  const double v = lo + unit(*this) * (hi - lo);
  // Rounding can land exactly on the excluded end; step back inside.
  if (lo < hi && v >= hi) return std::nextafter(hi, lo);
  if (hi < lo && v <= hi) return std::nextafter(hi, lo);
  return v;
}

int Random::irandom(int n) {
  return static_cast<int>(between(*this, 0, n));
}

int Random::irandom_range(int lo, int hi) {
  return static_cast<int>(between(*this, lo, hi));
}

double Random::gaussian() {
  // Marsaglia's polar method; the second deviate is dropped so the state stays four words.
  while (true) {
    const double u = 2.0 * unit(*this) - 1.0;
    const double v = 2.0 * unit(*this) - 1.0;
    const double s = u * u + v * v;
    if (s > 0.0 && s < 1.0) return u * std::sqrt(-2.0 * std::log(s) / s);
  }
}

}  // namespace engine
