// The catalogue table reproduces the library's figures: its totals, the figures by
// variant, and the chunks that use each kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "chunks/catalogue.h"
#include "chunks/grid.h"

namespace {

using chunks::CatalogueRow;

// Collects addresses of the table's own rows in table order. The loop variable has to stay a
// reference, or the pointers would refer to a copy that is gone after each step.
std::vector<const CatalogueRow*> variant(int v) {
  std::vector<const CatalogueRow*> out;
  for (const auto& r : chunks::catalogue())
    if (r.parts.variant == v) out.push_back(&r);
  return out;
}

// Rounds to one decimal, the precision of the expected means: 49.52 becomes 495.2, then 495, then
// 49.5.
double round1(double v) {
  return std::round(v * 10) / 10;
}

TEST(Catalogue, HoldsOneRowPerChunkName) {
  const auto& rows = chunks::catalogue();
  // 25 rows for each of the variants 1 to 4, plus the tutorial, make 101.
  ASSERT_EQ(rows.size(), 101u);
  std::map<std::string, int> seen;
  for (const auto& r : rows) ++seen[r.name];
  // The row count alone would accept a name entered twice in place of a missing one; 101 distinct
  // keys rule that out.
  EXPECT_EQ(seen.size(), 101u);
  for (int v = 1; v <= 4; ++v) {
    // Start and end run over the same heights independently, so pairs such as 480 to 480 are
    // required as well.
    for (int start : chunks::kJointHeights) {
      for (int end : chunks::kJointHeights) {
        const std::string name =
            "level_" + std::to_string(start) + "_" + std::to_string(end) + "_" + std::to_string(v);
        EXPECT_TRUE(chunks::catalogue_row(name)) << name;
      }
    }
  }
  EXPECT_TRUE(chunks::catalogue_row(chunks::kTutorialName));
}

TEST(Catalogue, ReproducesTheTotals) {
  int columns = 0, coins = 0;
  for (const auto& r : chunks::catalogue()) {
    // The totals cover variants 1 to 4 only. The tutorial's 93 columns and 16 coins would raise
    // them to 4276 and 183.
    if (r.parts.variant == chunks::kTutorialVariant) continue;
    columns += r.columns;
    coins += r.coins;
  }
  EXPECT_EQ(columns, 4183);
  EXPECT_EQ(coins, 167);
}

TEST(Catalogue, ReproducesTheFiguresByVariant) {
  // The table below fills this by position, so the order of the members must match the order of
  // its numbers.
  struct Figures {
    int variant;
    int min_cols, max_cols;
    double mean_cols;
    int min_cases, max_cases;
    double mean_cases;
    int repeated_ends;
    int min_kinds, max_kinds;
    double mean_kinds;
    int min_coins, max_coins, coins;
  };
  // Variant 1, for example, has 29 to 77 columns with a mean of 49.5, and 14 chunks with a
  // repeated end. The last numbers, 45 + 40 + 42 + 40, add up to the 167 coins of the totals test.
  const std::vector<Figures> table = {
      {1, 29, 77, 49.5, 18, 48, 33.4, 14, 5, 15, 11.0, 1, 3, 45},
      {2, 30, 78, 40.1, 11, 40, 25.8, 15, 5, 13, 8.8, 1, 3, 40},
      {3, 29, 51, 38.8, 16, 45, 25.7, 12, 7, 14, 9.8, 1, 2, 42},
      {4, 29, 54, 39.0, 11, 34, 24.1, 17, 5, 13, 8.7, 1, 4, 40},
  };
  for (const auto& f : table) {
    const auto rows = variant(f.variant);
    // Fatal because the code below divides by the row count and dereferences minimum and maximum,
    // neither of which works on an empty list.
    ASSERT_EQ(rows.size(), 25u);
    std::vector<int> cols, cases, kinds, coins;
    int repeated = 0;
    for (const auto* r : rows) {
      cols.push_back(r->columns);
      cases.push_back(r->cases);
      kinds.push_back(static_cast<int>(r->kinds.size()));
      coins.push_back(r->coins);
      // Counts chunks that have any unchanged columns at the end, not the columns themselves.
      if (r->unchanged > 0) ++repeated;
      // last is a zero-based column, hence the 1. In the tutorial's figures, 68 + 24 + 1 gives 93
      // columns.
      EXPECT_EQ(r->last + r->unchanged + 1, r->columns) << r->name;
    }
    auto mean = [](const std::vector<int>& v) {
      double s = 0;
      for (int x : v) s += x;
      return round1(s / static_cast<double>(v.size()));
    };
    auto [cmin, cmax] = std::minmax_element(cols.begin(), cols.end());
    EXPECT_EQ(*cmin, f.min_cols);
    EXPECT_EQ(*cmax, f.max_cols);
    EXPECT_DOUBLE_EQ(mean(cols), f.mean_cols);
    auto [kmin, kmax] = std::minmax_element(cases.begin(), cases.end());
    EXPECT_EQ(*kmin, f.min_cases);
    EXPECT_EQ(*kmax, f.max_cases);
    EXPECT_DOUBLE_EQ(mean(cases), f.mean_cases);
    EXPECT_EQ(repeated, f.repeated_ends);
    auto [nmin, nmax] = std::minmax_element(kinds.begin(), kinds.end());
    EXPECT_EQ(*nmin, f.min_kinds);
    EXPECT_EQ(*nmax, f.max_kinds);
    EXPECT_DOUBLE_EQ(mean(kinds), f.mean_kinds);
    auto [omin, omax] = std::minmax_element(coins.begin(), coins.end());
    EXPECT_EQ(*omin, f.min_coins);
    EXPECT_EQ(*omax, f.max_coins);
    int total = 0;
    for (int c : coins) total += c;
    EXPECT_EQ(total, f.coins) << "variant " << f.variant;
  }
}

TEST(Catalogue, ReproducesTheChunksThatUseEachKind) {
  // Per kind: the chunks of variants 1 to 4 and the tutorial that place it.
  const std::map<int, std::array<int, 5>> uses = {
      {12, {25, 25, 25, 25, 1}}, {13, {24, 25, 23, 25, 1}}, {14, {16, 10, 12, 4, 0}},
      {15, {13, 10, 7, 5, 1}},   {16, {8, 5, 10, 3, 0}},    {17, {25, 25, 24, 25, 1}},
      {18, {16, 15, 12, 12, 1}}, {19, {10, 9, 9, 9, 1}},    {20, {9, 3, 6, 6, 0}},
      {21, {14, 11, 13, 7, 0}},  {23, {4, 3, 2, 4, 0}},     {25, {25, 25, 25, 25, 1}},
      {26, {3, 5, 14, 5, 0}},    {27, {10, 9, 12, 13, 0}},  {28, {5, 6, 12, 7, 1}},
      {30, {7, 1, 7, 5, 0}},     {31, {2, 0, 3, 4, 1}},     {32, {3, 1, 1, 0, 0}},
      {33, {4, 2, 4, 5, 0}},     {34, {4, 2, 1, 2, 0}},     {35, {14, 6, 5, 10, 0}},
      {36, {2, 2, 0, 0, 0}},     {37, {8, 6, 3, 6, 0}},     {38, {1, 4, 0, 0, 0}},
      {39, {4, 2, 1, 1, 0}},     {40, {0, 0, 0, 1, 0}},     {43, {1, 0, 0, 0, 0}},
      {44, {7, 5, 7, 5, 0}},     {45, {2, 0, 4, 1, 0}},     {47, {0, 1, 0, 1, 0}},
      {50, {5, 1, 1, 1, 0}},     {51, {5, 1, 2, 1, 0}},
  };
  // A kind seen for the first time gets an array of zeros from operator[], so counting can start
  // at once. Kinds found in no row get no entry, and a kind absent from the expected table makes
  // the comparison fail.
  std::map<int, std::array<int, 5>> counted;
  for (const auto& r : chunks::catalogue()) {
    // Variants 1 to 4 take slots 0 to 3. The tutorial has its own variant value and is sent to
    // slot 4 explicitly.
    const std::size_t slot =
        r.parts.variant == chunks::kTutorialVariant ? 4 : static_cast<std::size_t>(r.parts.variant - 1);
    // Each row adds one per listed kind, so the figures count chunks, not how often a chunk places
    // the kind.
    for (chunks::Cell k : r.kinds) ++counted[k][slot];
  }
  EXPECT_EQ(counted, uses);
}

TEST(Catalogue, TheTutorialRowHoldsItsFigures) {
  const CatalogueRow* t = chunks::catalogue_row(chunks::kTutorialName);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->columns, 93);
  EXPECT_EQ(t->cases, 49);
  EXPECT_EQ(t->last, 68);
  EXPECT_EQ(t->unchanged, 24);
  EXPECT_EQ(t->coins, 16);
  // Vector equality also checks the order, here ascending. These nine kinds are the ones with a 1
  // in the last column of the table above.
  EXPECT_EQ(t->kinds, (std::vector<chunks::Cell>{12, 13, 15, 17, 18, 19, 25, 28, 31}));
}

TEST(Catalogue, AMalformedTableIsReportedWithItsLine) {
  // rfind with position 0 can match only at the start, so it returns 0 when the message begins
  // with the prefix and npos otherwise.
  EXPECT_EQ(chunks::parse_catalogue("level_480_480_1 30 2 3 4 1 12\n").error.rfind("line 1:", 0), 0u);
  EXPECT_EQ(chunks::parse_catalogue("# c\nlevel_x 30 2 - - 1 12\n").error.rfind("line 2:", 0), 0u);
  // An empty error means the row was accepted, dashes included.
  EXPECT_TRUE(chunks::parse_catalogue("level_480_480_1 30 2 - - 1 12,17\n").error.empty());
}

TEST(ChunkName, ReadsOnlyThePlainDecimalForm) {
  auto p = chunks::parse_name("level_608_224_3");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->start, 608);
  EXPECT_EQ(p->end, 224);
  EXPECT_EQ(p->variant, 3);
  // Each entry breaks the form in one way: no variant, a leading zero, an empty number, another
  // prefix, a trailing letter. Accepting 0608 would give one chunk two spellings.
  for (const char* bad :
       {"level_608_224", "level_0608_224_3", "level_608__3", "lvl_608_224_3", "level_608_224_3x"})
    EXPECT_FALSE(chunks::parse_name(bad)) << bad;
}

}  // namespace
