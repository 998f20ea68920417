// The game's library: every chunk file reads, is canonical, keeps the rules and matches its
// catalogue row; the tutorial course stands cell for cell where its lessons put cells.
#include <gtest/gtest.h>

#include <set>

#include "chunks/catalogue.h"
#include "chunks/check.h"
#include "chunks/chunk_file.h"

namespace {

using chunks::Cell;

// The variants whose 25 chunks the library holds so far.
constexpr int kBuiltVariants[] = {1, 2, 3, 4};

TEST(Library, TheCheckerFindsNothingWrong) {
  const chunks::LibraryCheck report = chunks::check_library();
  std::string errors;
  for (const auto& e : report.errors) errors += e.text() + "\n";
  EXPECT_TRUE(report.errors.empty()) << errors;
  // Four built variants give 1 + 25 * 4 = 101 chunks, the one being the tutorial. A variant added
  // to the library must join kBuiltVariants too, or this count and the set of names below both
  // fail.
  EXPECT_EQ(report.chunks, 1 + 25 * static_cast<int>(std::size(kBuiltVariants)));
}

TEST(Library, HoldsTheTutorialAndTheTwentyFiveChunksOfEveryBuiltVariant) {
  const auto& lib = chunks::game_library();
  std::set<std::string> expected = {std::string(chunks::kTutorialName)};
  for (int variant : kBuiltVariants)
    for (int start : chunks::kJointHeights)
      for (int end : chunks::kJointHeights)
        expected.insert("level_" + std::to_string(start) + "_" + std::to_string(end) + "_" +
                        std::to_string(variant));
  // Comparing sets leaves the order of names() out of it and fails on a missing name as well as on
  // an unexpected one.
  const auto names = lib.names();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
}

TEST(Library, EveryChunkStartsAndEndsWhereItsNameSays) {
  for (const auto& f : chunks::library_files()) {
    auto p = chunks::parse_name(f.name);
    ASSERT_TRUE(p) << f.name;
    for (auto [col, height] : {std::pair{0, p->start}, std::pair{f.grid.columns() - 1, p->end}}) {
      // A tunnel joint is known by two cells, its floor at row 25 and its ceiling edge at row 16;
      // any other height has one surface row, where either ground top, 12 or 13, will do.
      if (height == chunks::kTunnelHeight) {
        EXPECT_EQ(f.grid.at(25, col), 17) << f.name << " column " << col;
        EXPECT_EQ(f.grid.at(16, col), 19) << f.name << " column " << col;
      } else {
        const Cell top = f.grid.at(chunks::surface_row(height), col);
        EXPECT_TRUE(top == 12 || top == 13) << f.name << " column " << col;
      }
    }
  }
}

// Gives each test its own copy of the tutorial's grid. The fatal assertion in SetUp keeps a test
// body from running on an empty grid when the chunk cannot be found.
class Tutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    auto f = chunks::library_file(chunks::kTutorialName);
    ASSERT_TRUE(f);
    grid = f->grid;
  }
  Cell at(int row, int col) const { return grid.at(row, col); }
  // The ground's top in a column: the highest solid cell from `from` down.
  int top(int col, int from = chunks::kFirstRow) const {
    for (int r = from; r <= chunks::kLastRow; ++r)
      if (chunks::is_piece_solid(at(r, col))) return r;
    // No solid cell from `from` down: 0 matches none of the rows the tests expect, so such a
    // column fails its comparison.
    return 0;
  }
  chunks::Grid grid;
};

// The figures hang together: columns 69 to 92 follow the last case, 68, which makes 24 unchanged.
// The 16 coin cells are the single ones at columns 9 and 28, eleven in the shaft and three along
// the drop. A row keeps its cell until it is written again, so the three coins side by side at row
// 7 take one write, and 16 cells need only 14.
TEST_F(Tutorial, HasTheFiguresOfItsDataModel) {
  const auto fig = chunks::figures_of(*chunks::game_library().find(chunks::kTutorialName));
  EXPECT_EQ(fig.columns, 93);
  EXPECT_EQ(fig.cases, 49);
  EXPECT_EQ(fig.last, 68);
  EXPECT_EQ(fig.unchanged, 24);
  EXPECT_EQ(fig.kinds, (std::vector<Cell>{12, 13, 15, 17, 18, 19, 25, 28, 31}));
  EXPECT_EQ(fig.coins, 16);
  EXPECT_EQ(fig.coin_writes, 14);
}

TEST_F(Tutorial, RunsInFlatAndClimbsTwoOneRowSteps) {
  for (int c = 0; c <= 7; ++c) EXPECT_EQ(top(c), 17) << c;
  for (int c = 8; c <= 16; ++c) EXPECT_EQ(top(c), 16) << c;
  EXPECT_EQ(at(16, 8), 13);
  for (int c = 17; c <= 19; ++c) EXPECT_EQ(top(c), 15) << c;
  EXPECT_EQ(at(15, 17), 13);
  EXPECT_EQ(at(16, 17), 12);
  EXPECT_EQ(at(14, 9), 25);
}

TEST_F(Tutorial, HasASpikedDipClearedFromTheSecondStep) {
  for (int c = 20; c <= 25; ++c) {
    // The ground counts as starting at row 18 although a 28 stands at row 17, because top() passes
    // over cells that are not piece-solid.
    EXPECT_EQ(top(c), 18) << c;
    EXPECT_EQ(at(17, c), 28) << c;
    EXPECT_EQ(at(18, c), 12) << c;
  }
  EXPECT_EQ(at(17, 26), 13);
  EXPECT_EQ(at(18, 26), 12);
  for (int c = 26; c <= 32; ++c) EXPECT_EQ(top(c), 17) << c;
  EXPECT_EQ(at(15, 28), 25);
}

TEST_F(Tutorial, HasTheOverhangTheShaftAndItsCoins) {
  // The floor is read with at() here, since top() would stop at the overhang: in column 33 it
  // gives 7, not 17.
  for (int c = 33; c <= 43; ++c) EXPECT_EQ(at(17, c), 17) << c;
  const std::pair<int, int> undersides[] = {{33, 10}, {34, 10}, {35, 11}, {36, 12}, {37, 12}, {38, 12}};
  for (auto [c, r] : undersides) EXPECT_EQ(at(r, c), 19) << c;
  EXPECT_EQ(top(33), 7);
  EXPECT_EQ(at(1, 38), 12);
  for (int r = 4; r <= 11; ++r) EXPECT_EQ(at(r, 38), 18) << r;
  for (int r = 9; r <= 16; ++r) EXPECT_EQ(at(r, 43), 18) << r;
  for (int c = 39; c <= 45; ++c) EXPECT_EQ(at(5, c), 19) << c;
  // Between the walls at columns 38 and 43 a cell may hold a coin or nothing. A coin too many
  // passes this loop, but it would upset the total of 16 in the figures test.
  for (int c = 39; c <= 42; ++c)
    for (int r = 6; r <= 16; ++r)
      if (at(r, c) != 25) {
        EXPECT_EQ(at(r, c), chunks::kCellNone) << c << "," << r;
      }
  // Pairs are column, row, the reverse of at(). The trail climbs from row 15 to row 7 while
  // swinging between columns 39 and 42, then runs along row 7 onto the ledge.
  const std::pair<int, int> coins[] = {{39, 15}, {40, 14}, {41, 13}, {42, 12}, {41, 11}, {40, 10},
                                       {39, 9},  {40, 8},  {41, 7},  {42, 7},  {43, 7}};
  for (auto [c, r] : coins) EXPECT_EQ(at(r, c), 25) << c << "," << r;
}

TEST_F(Tutorial, HasTheHighLedgeItsBumpAndTheDrop) {
  // Under the roof (rows 1 to 5 over columns 43 to 45) the ledge's top is at row 9.
  for (int c = 43; c <= 57; ++c)
    if (c < 54 || c > 56) {
      EXPECT_EQ(top(c, 6), 9) << c;
    }
  for (int c = 54; c <= 56; ++c) EXPECT_EQ(top(c), 8) << c;
  for (int r = 10; r <= 14; ++r) EXPECT_EQ(at(r, 57), 13) << r;
  for (int c = 58; c <= 60; ++c) EXPECT_EQ(top(c), 15) << c;
  // The search starts at row 10 because the cannon platform already covers column 62 at row 8 and
  // would be taken for the ground.
  for (int c = 61; c <= 62; ++c) EXPECT_EQ(top(c, 10), 16) << c;
  for (int c = 63; c <= 92; ++c) EXPECT_EQ(at(17, c), 12) << c;
  EXPECT_EQ(at(8, 59), 25);
  EXPECT_EQ(at(11, 61), 25);
  EXPECT_EQ(at(14, 64), 25);
}

TEST_F(Tutorial, HasTheCannonPlatformAndTheRunOut) {
  // The second layer begins one column later than the first, so column 62 is free from row 9 and
  // the others only from row 10.
  for (int c = 62; c <= 67; ++c) EXPECT_EQ(at(8, c), 13) << c;
  for (int c = 63; c <= 67; ++c) EXPECT_EQ(at(9, c), 13) << c;
  // Seven free rows under the platform (9 to 15 over the ground at 16, 10 to 16 over 17),
  // where only the drop's last coin hangs.
  auto free_of_terrain = [&](int r, int c) { return !chunks::is_piece_solid(at(r, c)) && at(r, c) != 31; };
  for (int r = 9; r <= 15; ++r) EXPECT_TRUE(free_of_terrain(r, 62)) << r;
  for (int c = 63; c <= 67; ++c)
    for (int r = 10; r <= 16; ++r) EXPECT_TRUE(free_of_terrain(r, c)) << c << "," << r;
  EXPECT_EQ(at(7, 65), 31);
  EXPECT_EQ(at(7, 67), 13);
  // Column 68 is the last one with a case, so all columns after it must repeat it down to the last
  // row.
  for (int c = 69; c <= 92; ++c)
    for (int r = chunks::kFirstRow; r <= chunks::kLastRow; ++r)
      EXPECT_EQ(at(r, c), at(r, 68)) << c << "," << r;
  EXPECT_EQ(at(22, 0), 17);
  EXPECT_EQ(at(22, 92), 17);
}

}  // namespace
