// Random numbers: a seed must give the same run on every device (the harness's --seed and
// every replayed course depend on it), and every draw must stay inside its range.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/random/random.h"

namespace engine {
namespace {

std::vector<std::uint64_t> draws(Random& r, int n) {
  std::vector<std::uint64_t> out;
  for (int i = 0; i < n; ++i) out.push_back(r.next_u64());
  return out;
}

// Pearson's statistic of irandom(n) against the uniform distribution.
double chi_square(Random& r, int n, int samples) {
  std::vector<int> counts(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 0; i < samples; ++i) ++counts.at(static_cast<std::size_t>(r.irandom(n)));
  const double expected = static_cast<double>(samples) / (n + 1);
  double chi = 0;
  for (int c : counts) chi += (c - expected) * (c - expected) / expected;
  return chi;
}

// The sequences below were worked out independently of this code (xoshiro256** seeded by
// splitmix64, from the published reference): they pin the generator on every platform.
TEST(Random, SeedGivesThePublishedSequence) {
  Random r(1);
  EXPECT_EQ(draws(r, 4), (std::vector<std::uint64_t>{0xb3f2af6d0fc710c5ull, 0x853b559647364ceaull,
                                                     0x92f89756082a4514ull, 0x642e1c7bc266a3a7ull}));
  Random zero(0);
  EXPECT_EQ(zero.next_u64(), 0x99ec5f36cb75f2b4ull);
}

TEST(Random, DrawsArePinnedToo) {
  Random r(42);
  std::vector<int> ints;
  for (int i = 0; i < 12; ++i) ints.push_back(r.irandom(9));
  EXPECT_EQ(ints, (std::vector<int>{2, 2, 9, 3, 6, 4, 4, 7, 8, 5, 9, 3}));
  Random reals(7);
  EXPECT_EQ(reals.random(100), 70.05764821796896);
  EXPECT_EQ(reals.random(100), 27.87512294737843);
  EXPECT_EQ(reals.random(100), 83.96274618764198);
}

TEST(Random, SameSeedSameSequence) {
  Random a(2026);
  Random b(2026);
  EXPECT_EQ(draws(a, 100), draws(b, 100));
  a.seed_with(5);
  const auto first = draws(a, 10);
  a.seed_with(5);
  EXPECT_EQ(draws(a, 10), first);
  Random other(6);
  EXPECT_NE(draws(other, 10), first);
}

TEST(Random, WholeNumbersStayInRange) {
  Random r(3);
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(r.irandom(0), 0);
  bool low = false, high = false;
  for (int i = 0; i < 1000; ++i) {
    const int v = r.irandom(4);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 4);
    low |= v == 0;
    high |= v == 4;
  }
  EXPECT_TRUE(low && high);
  for (int i = 0; i < 1000; ++i) {
    const int neg = r.irandom(-3);
    ASSERT_GE(neg, -3);
    ASSERT_LE(neg, 0);
    const int v = r.irandom_range(1, 4);  // The variant of a chunk.
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 4);
    const int swapped = r.irandom_range(3, -2);
    ASSERT_GE(swapped, -2);
    ASSERT_LE(swapped, 3);
  }
  EXPECT_EQ(r.irandom_range(7, 7), 7);
  // The widest ranges must not overflow.
  bool negative = false, positive = false;
  for (int i = 0; i < 100; ++i) {
    const int v = r.irandom_range(INT_MIN, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
    const int w = r.irandom(INT_MIN);
    ASSERT_LE(w, 0);
    ASSERT_GE(r.irandom(INT_MAX), 0);
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, RealsStayInRange) {
  Random r(4);
  EXPECT_EQ(r.random(0), 0.0);
  EXPECT_EQ(r.range(2.5, 2.5), 2.5);
  for (int i = 0; i < 10000; ++i) {
    const double v = r.random(10);
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 10.0);
    const double neg = r.random(-10);
    ASSERT_GT(neg, -10.0);
    ASSERT_LE(neg, 0.0);
    const double jolt = r.range(-15, 15);  // The explosion's camera jolt.
    ASSERT_GE(jolt, -15.0);
    ASSERT_LT(jolt, 15.0);
    const double amount = r.range(100, 110);  // A piggy-bank amount before rounding.
    ASSERT_GE(amount, 100.0);
    ASSERT_LT(amount, 110.0);
    const double reversed = r.range(5, 1);
    ASSERT_GT(reversed, 1.0);
    ASSERT_LE(reversed, 5.0);
  }
  // A range one step wide can only give its lower end.
  const double lo = 1.0;
  const double hi = std::nextafter(lo, 2.0);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(r.range(lo, hi), lo);
}

TEST(Random, SmallWholeRangesAreEvenlyHit) {
  Random r(99);
  // Critical values at 0.1 % are about 11, 14, 19 and 28 for 1, 2, 5 and 9 degrees of
  // freedom; the bounds are far more generous still.
  EXPECT_LT(chi_square(r, 1, 60000), 20.0);
  EXPECT_LT(chi_square(r, 2, 60000), 25.0);
  EXPECT_LT(chi_square(r, 5, 60000), 35.0);
  EXPECT_LT(chi_square(r, 9, 60000), 45.0);
  EXPECT_LT(chi_square(r, 4, 60000), 30.0);  // The five joint heights.
}

TEST(Random, RealsAreEvenlySpread) {
  Random r(11);
  std::array<int, 10> counts{};
  constexpr int kSamples = 100000;
  for (int i = 0; i < kSamples; ++i) ++counts.at(static_cast<std::size_t>(r.random(10)));
  for (int c : counts) EXPECT_NEAR(c, kSamples / 10, 600);
}

TEST(Random, GaussianHasUnitSpread) {
  Random r(12);
  constexpr int kSamples = 200000;
  double sum = 0, sum_sq = 0;
  int within_one = 0;
  for (int i = 0; i < kSamples; ++i) {
    const double g = r.gaussian();
    ASSERT_TRUE(std::isfinite(g));
    sum += g;
    sum_sq += g * g;
    within_one += std::fabs(g) < 1.0 ? 1 : 0;
  }
  const double mean = sum / kSamples;
  EXPECT_NEAR(mean, 0.0, 0.02);
  EXPECT_NEAR(sum_sq / kSamples - mean * mean, 1.0, 0.03);
  EXPECT_NEAR(static_cast<double>(within_one) / kSamples, 0.6827, 0.01);
}

TEST(Random, ChooseGivesEachValue) {
  Random r(13);
  std::array<int, 6> seen{};
  const int colours[] = {5075199, 3978018, 11382028, 15101135, 7301884, 4703743};
  for (int i = 0; i < 600; ++i) {
    const int c = r.choose({5075199, 3978018, 11382028, 15101135, 7301884, 4703743});
    bool found = false;
    for (std::size_t k = 0; k < 6; ++k) {
      if (colours[k] == c) {
        ++seen[k];
        found = true;
      }
    }
    ASSERT_TRUE(found) << c;
  }
  for (int n : seen) EXPECT_GT(n, 0);
}

TEST(Random, ReseedWithBaseSeedRepeatsAcrossGenerators) {
  Random a(1);
  Random b(777);
  b.next_u64();  // Whatever came before a reseed does not matter.
  a.set_base_seed(31337);
  b.set_base_seed(31337);
  std::vector<std::vector<std::uint64_t>> rooms;
  for (int room = 0; room < 5; ++room) {
    a.reseed();
    b.reseed();
    const auto seq = draws(a, 8);
    EXPECT_EQ(draws(b, 8), seq) << "room " << room;
    for (const auto& earlier : rooms) EXPECT_NE(seq, earlier) << "room " << room;
    rooms.push_back(seq);
  }
  // Setting the base again starts the same series over.
  a.set_base_seed(31337);
  a.reseed();
  EXPECT_EQ(draws(a, 8), rooms[0]);
  EXPECT_EQ(a.base_seed(), 31337u);
  // Another base, another series.
  Random c;
  c.set_base_seed(31338);
  c.reseed();
  EXPECT_NE(draws(c, 8), rooms[0]);
}

TEST(Random, ReseedWithoutBaseSeedGivesFreshSequences) {
  Random r;
  EXPECT_EQ(r.base_seed(), std::nullopt);
  r.reseed();
  const auto first = draws(r, 8);
  r.reseed();
  EXPECT_NE(draws(r, 8), first);
}

}  // namespace
}  // namespace engine
