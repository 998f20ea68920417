// The checker: each rule a chunk must keep, shown by a small chunk that breaks it.
#include <gtest/gtest.h>

#include <algorithm>

#include "chunks/catalogue.h"
#include "chunks/check.h"

namespace {

using chunks::Grid;

Grid flat(int columns, int surface = 17) {
  Grid g(columns);
  for (int c = 0; c < columns; ++c) {
    g.set(surface, c, 12);
    if (surface + 5 <= chunks::kLastRow) g.set(surface + 5, c, 17);
  }
  return g;
}

// The canonical tunnel column: roof top 7, stone 10, wall 15, ceiling edge 16, floor 25.
void tunnel(Grid& g, int c) {
  g.set(7, c, 13);
  g.set(8, c, 12);
  g.set(10, c, 17);
  g.set(15, c, 18);
  g.set(16, c, 19);
  g.set(25, c, 17);
}

std::vector<chunks::Finding> check(const std::string& name, const Grid& g) {
  return chunks::check_rules(chunks::compile(name, g), g);
}

// Whether some finding of the rule mentions the text.
bool flags(const std::vector<chunks::Finding>& f, const std::string& rule, const std::string& text) {
  return std::any_of(f.begin(), f.end(), [&](const chunks::Finding& x) {
    return x.rule == rule && x.message.find(text) != std::string::npos;
  });
}

std::string all(const std::vector<chunks::Finding>& f) {
  std::string s;
  for (const auto& x : f) s += x.text() + "\n";
  return s;
}

TEST(Checker, AFlatChunkAndATunnelChunkKeepEveryRule) {
  EXPECT_TRUE(check("level_480_480_1", flat(30)).empty()) << all(check("level_480_480_1", flat(30)));
  Grid t(30);
  for (int c = 0; c < 30; ++c) tunnel(t, c);
  EXPECT_TRUE(check("level_736_736_2", t).empty()) << all(check("level_736_736_2", t));
}

TEST(Checker, TheNameFollowsTheRule) {
  EXPECT_TRUE(flags(check("level_480_480", flat(30)), "name", "not of the form"));
  EXPECT_TRUE(flags(check("level_480_500_1", flat(30)), "name", "joint heights"));
  EXPECT_TRUE(flags(check("level_480_480_5", flat(30)), "name", "variant"));
  EXPECT_TRUE(check("level_480_480_999", flat(30)).empty());
}

TEST(Checker, AChunkIsTwentyNineToNinetyThreeColumnsLong) {
  EXPECT_TRUE(flags(check("level_480_480_1", flat(28)), "delta", "outside 29 to 93"));
  EXPECT_TRUE(flags(check("level_480_480_1", flat(94)), "delta", "outside 29 to 93"));
}

TEST(Checker, TheDeltaFormIsCheckedAsTheStreamerRunsIt) {
  const Grid g = flat(30);
  chunks::Chunk k = chunks::compile("level_480_480_1", g);
  chunks::Chunk same = k;
  same.cases.push_back({10, {{17, 12}}});  // writes what the row holds
  EXPECT_TRUE(flags(chunks::check_rules(same, g), "delta", "already holds"));
  chunks::Chunk late = k;
  late.cases.push_back({30, {{5, 25}}});  // beyond the last column
  EXPECT_TRUE(flags(chunks::check_rules(late, g), "delta", "never reaches the screen"));
  chunks::Chunk partial = k;
  partial.cases[0].writes.pop_back();  // case 0 leaves a row to the chunk before
  EXPECT_TRUE(flags(chunks::check_rules(partial, g), "delta", "all 30 rows"));
  EXPECT_TRUE(flags(chunks::check_rules(partial, g), "delta", "differs from the grid"));
  chunks::Chunk twice = k;
  twice.cases.push_back({5, {{12, 13}, {12, 25}}});
  EXPECT_TRUE(flags(chunks::check_rules(twice, g), "delta", "written twice"));
}

TEST(Checker, JointColumnsCarryTheGroundAtTheSurfaceRowAndNothingAbove) {
  Grid above = flat(30);
  above.set(10, 0, 13);
  EXPECT_TRUE(flags(check("level_480_480_1", above), "joint", "first column: rows above the surface"));
  Grid low = flat(30);
  low.set(17, 29, chunks::kCellNone);
  low.set(18, 29, 12);
  EXPECT_TRUE(flags(check("level_480_480_1", low), "joint", "last column: the surface row"));
  Grid edge = flat(30);
  edge.set(17, 29, 13);  // a block on nothing: 13 must stand over 12
  EXPECT_TRUE(flags(check("level_480_480_1", edge), "joint", "the surface row"));
  Grid form = flat(30);
  form.set(17, 29, 13);
  form.set(18, 29, 12);
  EXPECT_FALSE(flags(check("level_480_480_1", form), "joint", ""));
}

TEST(Checker, TheTunnelJointKeepsItsFloorCeilingAndFreeRows) {
  Grid t(30);
  for (int c = 0; c < 30; ++c) tunnel(t, c);
  Grid blocked = t;
  blocked.set(20, 0, 33);
  EXPECT_TRUE(flags(check("level_736_736_1", blocked), "joint", "rows 17 to 24 are free"));
  Grid roof = t;
  roof.set(7, 0, chunks::kCellNone);
  roof.set(8, 0, chunks::kCellNone);
  roof.set(9, 0, 12);  // a first column's roof starts at row 7
  EXPECT_TRUE(flags(check("level_736_736_1", roof), "joint", "top stands at row 9"));
  Grid lower = t;
  lower.set(7, 29, chunks::kCellNone);
  lower.set(8, 29, chunks::kCellNone);
  lower.set(10, 29, chunks::kCellNone);
  lower.set(11, 29, 13);  // a last column's roof may stand as low as row 11
  lower.set(12, 29, 12);
  lower.set(13, 29, 17);
  EXPECT_FALSE(flags(check("level_736_736_1", lower), "joint", ""));
  Grid hole = t;
  hole.set(8, 0, chunks::kCellNone);  // nothing fills rows 8 and 9 of the first column
  EXPECT_TRUE(flags(check("level_736_736_1", hole), "joint", "solid from its top"));
}

TEST(Checker, OnlyTheKnownChunksKeepCellsAboveTheirEndSurface) {
  // From 608 up to 480, with two spikes on a block's face in the last column.
  Grid g(30);
  g.set(21, 0, 12);
  g.set(26, 0, 17);
  for (int c = 1; c < 30; ++c) {
    g.set(17, c, 12);
    g.set(22, c, 17);
  }
  for (int r = 11; r <= 12; ++r) {
    g.set(r, 28, 13);
    g.set(r, 29, 30);
  }
  EXPECT_FALSE(flags(check("level_608_480_1", g), "joint", "")) << all(check("level_608_480_1", g));
  EXPECT_TRUE(flags(check("level_608_480_2", g), "joint", "last column: rows above the surface"));
}

TEST(Checker, EveryColumnIsClosedAtTheBottom) {
  Grid g = flat(30);
  g.set(17, 12, chunks::kCellNone);
  g.set(22, 12, chunks::kCellNone);
  EXPECT_TRUE(flags(check("level_480_480_1", g), "bottom", "open at the bottom"));
}

TEST(Checker, HazardsStandAgainstTheirFaceWithRoomOnTheOtherSide) {
  struct Case {
    int row, col;
    chunks::Cell kind;
    std::string what;
  };
  // On flat ground at row 17: every one of these stands where it cannot.
  const std::vector<Case> bad = {
      {15, 10, 28, "floor hazard"},    // floats a row above the floor
      {16, 10, 37, "hanging popper"},  // nothing above it
      {16, 10, 27, "left-face"},       // no face to its right
      {16, 10, 30, "right-face"},      // no face to its left
      {15, 10, 31, "cannon"},          // in the air
      {16, 10, 33, "floating mine"},   // on the floor
      {16, 10, 39, "leaper stands in a pool"},
  };
  for (const auto& c : bad) {
    Grid g = flat(30);
    g.set(c.row, c.col, c.kind);
    EXPECT_TRUE(flags(check("level_480_480_1", g), "place", c.what)) << c.kind;
  }
  // And where they can.
  Grid good = flat(30);
  good.set(16, 5, 28);
  good.set(16, 8, 31);
  good.set(12, 12, 33);
  good.set(14, 20, 13);
  good.set(15, 20, 37);
  good.set(14, 19, 27);
  good.set(14, 21, 30);
  EXPECT_TRUE(check("level_480_480_1", good).empty()) << all(check("level_480_480_1", good));
}

TEST(Checker, CannonsSideBySideLeaveEachOtherRoom) {
  Grid g = flat(30);
  g.set(16, 10, 50);
  g.set(16, 11, 31);
  EXPECT_FALSE(flags(check("level_480_480_1", g), "place", ""));
  g.set(16, 12, 13);  // a block beside the second one is not room
  EXPECT_TRUE(flags(check("level_480_480_1", g), "place", "cannon"));
}

TEST(Checker, PoolStripsEndAgainstSomethingAndPlatformsHaveNothingAbove) {
  Grid pool = flat(30);
  for (int c = 10; c < 15; ++c) {
    pool.set(17, c, chunks::kCellNone);
    pool.set(18, c, 21);
    pool.set(20, c, 16);
  }
  EXPECT_FALSE(flags(check("level_480_480_1", pool), "place", ""));
  pool.set(17, 15, chunks::kCellNone);  // the dirt beside the pool's end goes
  pool.set(22, 15, chunks::kCellNone);
  pool.set(25, 15, 17);
  EXPECT_TRUE(flags(check("level_480_480_1", pool), "place", "ends in open space"));
  Grid strip = flat(30);
  for (int c = 10; c < 15; ++c) strip.set(12, c, 20);
  EXPECT_FALSE(flags(check("level_480_480_1", strip), "place", ""));
  strip.set(11, 12, 25);  // a coin resting on the strip
  EXPECT_TRUE(flags(check("level_480_480_1", strip), "place", "platform"));
}

// A floating mass over flat ground: its underside at row 8 over columns 6 to 14, so its
// back fill covers those columns down to the ground.
Grid under_a_mass() {
  Grid g = flat(30);
  for (int c = 6; c <= 14; ++c) g.set(8, c, 14);
  return g;
}

TEST(Checker, NoSlitOfSkyIsBoxedInByTheGround) {
  struct Case {
    std::string what;
    Grid grid;
    bool slit;
  };
  std::vector<Case> cases;
  {
    Grid g = flat(30);  // a wet cap stops the ground's fill a row early: a hole under it
    g.set(18, 10, 15);
    g.set(20, 10, 17);
    cases.push_back({"a pin-hole in the ground", g, true});
  }
  {
    Grid g = under_a_mass();  // a dirt cell in the underside lays no back fill
    g.set(8, 10, 13);
    cases.push_back({"a stripe between back fills", g, true});
  }
  cases.push_back({"an unbroken underside", under_a_mass(), false});
  {
    Grid g = under_a_mass();
    g.set(8, 10, 13);
    g.set(8, 11, 13);
    cases.push_back({"a gap two columns wide", g, false});
  }
  {
    Grid g = flat(30);  // a one-column notch in the floor, open above
    g.set(17, 10, chunks::kCellNone);
    g.set(18, 10, 12);
    cases.push_back({"a notch open to the sky", g, false});
  }
  for (const Case& c : cases)
    EXPECT_EQ(flags(check("level_480_480_1", c.grid), "slit", "shows the sky"), c.slit)
        << c.what << "\n"
        << all(check("level_480_480_1", c.grid));
}

TEST(Checker, TheCatalogueRowMustBeMatched) {
  chunks::CatalogueRow row;
  row.name = "level_480_480_1";
  row.columns = 30;
  row.cases = 1;
  row.last = 0;
  row.unchanged = 29;
  row.coins = 0;
  row.kinds = {12, 17};
  const chunks::Chunk k = chunks::compile(row.name, flat(30));
  EXPECT_TRUE(chunks::check_catalogue(k, row).empty());
  chunks::CatalogueRow other = row;
  other.columns = 31;
  other.cases = 2;
  other.last = 29;
  other.coins = 1;
  other.kinds = {12, 13, 17};
  const auto f = chunks::check_catalogue(k, other);
  for (const char* what : {"columns 30", "cases 1", "last case 0", "coin cells 0", "kinds 12 17"})
    EXPECT_TRUE(flags(f, "catalogue", what)) << what;
}

TEST(Checker, HabitsAreCountedNotEnforced) {
  Grid g = flat(30);
  g.set(18, 3, 17);  // a stone directly under the ground top
  EXPECT_TRUE(check("level_480_480_1", g).empty());
  const auto h = chunks::habits({&g});
  const auto it =
      std::find_if(h.begin(), h.end(), [](const chunks::Habit& x) { return x.what.rfind("12 ", 0) == 0; });
  ASSERT_NE(it, h.end());
  EXPECT_EQ(it->cells, 30);
  EXPECT_EQ(it->follow, 29);
}

}  // namespace
