#pragma once
// Seedable random numbers. The game keeps two generators: one for everything that shapes
// play (the chain, coin thinning, tints, offers, prizes) and one for looks (particles), so
// that effects never change the course.

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { seed_with(seed); }

  void seed_with(std::uint64_t seed);
  // A fresh seed: derived from the fixed base seed and a counter when one was given
  // (so runs repeat exactly: the k-th reseed after set_base_seed is always the same), from
  // the wall clock and the counter otherwise.
  void reseed();
  void set_base_seed(std::optional<std::uint64_t> base) {
    base_ = base;
    reseeds_ = 0;
  }
  std::optional<std::uint64_t> base_seed() const { return base_; }

  std::uint64_t next_u64();
  // Uniform real in [0, n); for a negative n between n and 0, n excluded.
  double random(double n);
  // Uniform real in [lo, hi); with hi below lo, between them with hi excluded.
  double range(double lo, double hi);
  // Uniform whole number in 0..n inclusive (n..0 for a negative n), without modulo bias.
  int irandom(int n);
  // Uniform whole number in lo..hi inclusive, in either order.
  int irandom_range(int lo, int hi);
  // One of the values, uniformly; `values` must not be empty.
  template <class T>
  T choose(std::initializer_list<T> values) {
    auto i = static_cast<std::size_t>(irandom(static_cast<int>(values.size()) - 1));
    return *(values.begin() + i);
  }
  // Standard normal deviate (mean 0, deviation 1).
  double gaussian();

 private:
  std::uint64_t s_[4]{};
  std::optional<std::uint64_t> base_;
  std::uint64_t reseeds_ = 0;
};

}  // namespace engine
