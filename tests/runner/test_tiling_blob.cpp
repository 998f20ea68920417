// The blob frame a solid piece shows for its eight neighbours, with the room's outside
// counting as solid.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runner/terrain/obj_block.h"
#include "runner/terrain/obj_dirt.h"
#include "runner/terrain/obj_dirt_2.h"
#include "runner/terrain/obj_stone.h"
#include "runner/terrain/obj_water.h"
#include "runner/terrain/tiling.h"
#include "tests/runner/test_terrain_fixture.h"

namespace {

using runner::auto_tile;
using runner::obj_dirt_2;
using terrain_test::row_y;
using terrain_test::TerrainRoom;

// The frame table: solid edges (U R D L), the solid corners that count, the frame.
struct BlobRow {
  // Both strings are compared whole with the text expected_frame builds, so their order is fixed:
  // edges as U R D L, corners as ur dr dl ul with one space between. A row written "dl dr" would
  // never match.
  std::string_view edges;
  std::string_view corners;
  int frame;
};

// The 256 neighbourhoods come down to 47 rows because a corner counts only between two solid
// edges. No edge gives 1 row, one edge 4, two opposite edges 2, two adjacent edges 4 x 2 = 8,
// three edges 4 x 4 = 16 and four edges 16.
constexpr std::array<BlobRow, 47> kBlobTable = {{
    {"", "", 44},
    {"U", "", 0},
    {"R", "", 1},
    {"D", "", 2},
    {"L", "", 3},
    {"UR", "", 4},
    {"UR", "ur", 8},
    {"RD", "", 5},
    {"RD", "dr", 9},
    {"DL", "", 6},
    {"DL", "dl", 10},
    {"UL", "", 7},
    {"UL", "ul", 11},
    {"UD", "", 45},
    {"RL", "", 46},
    {"URD", "", 12},
    {"URD", "ur", 16},
    {"URD", "dr", 17},
    {"URD", "ur dr", 18},
    {"RDL", "", 13},
    {"RDL", "dr", 19},
    {"RDL", "dl", 20},
    {"RDL", "dr dl", 21},
    {"UDL", "", 14},
    {"UDL", "dl", 22},
    {"UDL", "ul", 23},
    {"UDL", "dl ul", 24},
    {"URL", "", 15},
    {"URL", "ur", 25},
    {"URL", "ul", 26},
    {"URL", "ur ul", 27},
    {"URDL", "", 28},
    {"URDL", "ur", 29},
    {"URDL", "dr", 30},
    {"URDL", "dl", 31},
    {"URDL", "ul", 32},
    {"URDL", "ur dr", 33},
    {"URDL", "dr dl", 34},
    {"URDL", "dl ul", 35},
    {"URDL", "ur ul", 36},
    {"URDL", "ur dl", 37},
    {"URDL", "dr ul", 38},
    {"URDL", "ur dr dl", 39},
    {"URDL", "ur dr ul", 40},
    {"URDL", "ur dl ul", 41},
    {"URDL", "dr dl ul", 42},
    {"URDL", "ur dr dl ul", 43},
}};

// The eight neighbours, clockwise from the one above, with their names in the table.
struct Neighbour {
  // Offsets in cells; dy grows downward, so the neighbour above has -1.
  int dx, dy;
  std::string_view name;
};
// The position in this array is also the bit in the neighbour mask: U is 1, ur 2, R 4, dr 8, D 16,
// dl 32, L 64 and ul 128. Reordering the entries changes what every mask means.
constexpr std::array<Neighbour, 8> kNeighbours = {{{0, -1, "U"},
                                                   {1, -1, "ur"},
                                                   {1, 0, "R"},
                                                   {1, 1, "dr"},
                                                   {0, 1, "D"},
                                                   {-1, 1, "dl"},
                                                   {-1, 0, "L"},
                                                   {-1, -1, "ul"}}};

// Finds the bit through the name's position in kNeighbours. A name that is not in the array reads
// as open.
bool solid(unsigned mask, std::string_view name) {
  for (std::size_t i = 0; i < kNeighbours.size(); ++i) {
    if (kNeighbours[i].name == name) return (mask >> i) & 1u;
  }
  return false;
}

// The table row for a neighbourhood: edges as they are, a corner only when both edges
// beside it are solid.
int expected_frame(unsigned mask) {
  // Mask 7 (U, ur, R) becomes edges "UR" with corner "ur" and gives frame 8. Mask 2 (ur alone)
  // becomes two empty strings and gives frame 44, since a corner without its edges is dropped.
  std::string edges;
  for (std::string_view e : {"U", "R", "D", "L"}) {
    if (solid(mask, e)) edges += e;
  }
  struct Corner {
    std::string_view name, a, b;
  };
  std::string corners;
  for (Corner c :
       {Corner{"ur", "U", "R"}, Corner{"dr", "R", "D"}, Corner{"dl", "D", "L"}, Corner{"ul", "L", "U"}}) {
    if (solid(mask, c.name) && solid(mask, c.a) && solid(mask, c.b)) {
      // The space goes between names only, so a single corner gives "ur" as the table writes it.
      if (!corners.empty()) corners += ' ';
      corners += c.name;
    }
  }
  // The search goes through the whole table instead of stopping at the first hit, so a duplicate
  // row is noticed as well as an absent one. With no match the result stays -1, which is no frame
  // in the table.
  int found = -1;
  int matches = 0;
  for (const BlobRow& row : kBlobTable) {
    if (row.edges == edges && row.corners == corners) {
      found = row.frame;
      ++matches;
    }
  }
  EXPECT_EQ(matches, 1) << "edges " << edges << " corners " << corners;
  return found;
}

TEST(TilingBlob, EveryNeighbourhoodShowsItsTableFrame) {
  TerrainRoom t;
  const double cx = 608, cy = row_y(10);
  // The centre is made once and kept for all 256 masks. auto_tile is called directly and no frame
  // runs, so neither alarms nor fills can interfere. The spot is far from the room's edges, whose
  // outside would count as solid.
  obj_dirt_2& centre = t.make<obj_dirt_2>(cx, cy);
  for (unsigned mask = 0; mask < 256; ++mask) {
    std::vector<engine::Instance*> around;
    for (std::size_t i = 0; i < kNeighbours.size(); ++i) {
      if ((mask >> i) & 1u) {
        around.push_back(&t.make<obj_dirt_2>(cx + runner::kCell * kNeighbours[i].dx,
                                             cy + runner::kCell * kNeighbours[i].dy));
      }
    }
    EXPECT_EQ(auto_tile(centre), expected_frame(mask)) << "neighbour mask " << mask;
    // The neighbours have to go before the next mask is built, otherwise they would pile up and
    // later masks would see more solids than their bits say.
    for (engine::Instance* n : around) t.room().destroy(*n);
  }
}

// With 47 rows and 47 counters, a count of one everywhere means that frames 0 to 46 are each used
// by exactly one row, so no two rows share a picture.
TEST(TilingBlob, FramesCoverTheWholeSetOnce) {
  std::array<int, 47> seen{};
  for (const BlobRow& row : kBlobTable) ++seen[static_cast<std::size_t>(row.frame)];
  for (int n : seen) EXPECT_EQ(n, 1);
}

TEST(TilingBlob, LiquidsAndFarPiecesAreNotNeighbours) {
  TerrainRoom t;
  obj_dirt_2& piece = t.make<obj_dirt_2>(608, row_y(10));
  t.make<runner::obj_water>(608, row_y(9));
  // One empty cell lies between the two dirt pieces. Frame 44, solid on no side, shows that
  // neither this piece nor the water above is counted.
  t.make<obj_dirt_2>(608 + 2 * runner::kCell, row_y(10));
  EXPECT_EQ(auto_tile(piece), 44);
}

// Ground laid as the streamer lays it, a column every four frames from the left: grass tops
// on rows 10 and 11 (a step down), stone lines on rows 14 and 15 inside the dirt, and a
// block standing on its pillar at the end. The tops, the fills and the pieces beside them
// are one mass: only the faces toward the sky show an edge, whichever column tiled first.
TEST(TilingBlob, GroundAndItsFillsAreOneMass) {
  TerrainRoom t;
  auto x = [](int column) { return 320 + runner::kCell * column; };
  struct Column {
    int top, stone;
  };
  // From the third column on the top sits one row lower, and in the last one the stone does too,
  // so pieces meet the fill of the column beside them rather than another piece.
  const std::array<Column, 4> ground = {{{10, 14}, {10, 14}, {11, 14}, {11, 15}}};
  std::vector<const engine::Instance*> tops, stones;
  for (std::size_t c = 0; c < ground.size(); ++c) {
    tops.push_back(&t.make<runner::obj_dirt>(x(static_cast<int>(c)), row_y(ground[c].top)));
    stones.push_back(&t.make<runner::obj_stone>(x(static_cast<int>(c)), row_y(ground[c].stone)));
    // The pauses give each column its own alarm time, so the columns tile one after another and
    // not in the same frame.
    t.frames(4);
  }
  const engine::Instance& block = t.make<runner::obj_block>(x(4), row_y(11));
  // Counted from the block, the last piece made, so every alarm has fired by the end of this wait.
  t.frames(runner::kTileDelay + 1);

  struct Expected {
    const engine::Instance* piece;
    int frame;
    const char* what;
  };
  // The second top, on row 10, has the third column's top, on row 11, at its lower right, but that
  // corner does not count because the cell to its right is open; hence 10 (below, left and the
  // corner between). The third top finds the second column's dirt fill on row 11 to its left,
  // which closes that side and gives 21.
  const std::array<Expected, 9> cases = {{
      {tops[0], 9, "first top: open above and to the left"},
      {tops[1], 10, "top before the step: open above and to the right, no seam below"},
      {tops[2], 21, "top after the step: the higher column's fill is its left"},
      {tops[3], 21, "top beside the block: open above only"},
      {stones[0], 18, "stone under the first top: open to the left only"},
      {stones[1], 43, "stone inside the dirt: no edge at all"},
      {stones[2], 43, "stone beside the next column's dirt fill, laid after it tiled"},
      {stones[3], 43, "lower stone: the stone fill beside it and the block's pillar"},
      {&block, 0, "the block keeps its one picture"},
  }};
  for (const Expected& c : cases) EXPECT_EQ(c.piece->image_index, c.frame) << c.what;
}

TEST(TilingBlob, BackFillAndLiquidsAreOpenSpace) {
  TerrainRoom t;
  const double cx = 608, cy = row_y(10);
  obj_dirt_2& piece = t.make<obj_dirt_2>(cx, cy);
  engine::Room& r = t.room();
  // Lays one tile by hand in the cell at the given offset from the piece. The 16 turns the piece's
  // x, which is its middle, into the tile's left edge.
  const auto lay = [&](const char* sheet, double dx, double dy, int depth) {
    runner::lay_tile(r, *r.assets().sprite(sheet), 0, 0, cx + dx - 16, cy + dy, depth);
  };
  lay("tiles_dirt_back", 0, runner::kCell, runner::kBackFillDepth);
  lay("tiles_water", -runner::kCell, 0, runner::kLiquidDepth);
  EXPECT_EQ(auto_tile(piece), 44);
  // Only this tile lies in the solid fill layer, so the frame becomes 1, solid to the right. If
  // the back fill below counted as well it would be 5, and with the liquid on the left 46.
  lay("tiles_stone_solid", runner::kCell, 0, runner::kSolidFillDepth);
  EXPECT_EQ(auto_tile(piece), 1) << "solid fill to the right";
}

// The position of a lone piece and the frame it must show; what names the case in a failure.
struct OutsideCase {
  double x, y;
  int frame;
  const char* what;
};

// A side counts as outside when the cell next to the piece lies beyond the edge. At x = 16 the
// left neighbour would be at -16, which is outside; at x = 32 it would be at 0, still inside. The
// same holds at the right, where a neighbour at exactly the room's width is inside.
TEST(TilingBlob, TheRoomsOutsideCountsAsSolid) {
  const double w = runner::kRoomWidth, h = runner::kRoomHeight;
  const double mid_x = 608, mid_y = row_y(10);
  const std::array<OutsideCase, 11> cases = {{
      {0, mid_y, 3, "first column: left"},
      {16, mid_y, 3, "less than a cell from the left edge"},
      {32, mid_y, 44, "a cell from the left edge"},
      {w, mid_y, 1, "last column: right"},
      {w - 16, mid_y, 1, "less than a cell from the right edge"},
      {w - 32, mid_y, 44, "a cell from the right edge"},
      {mid_x, 16, 0, "top: up"},
      {mid_x, 32, 44, "a cell below the top"},
      {mid_x, h - 16, 2, "bottom: down"},
      {0, 16, 11, "top left corner: up, left and the corner between"},
      {w, h - 16, 9, "bottom right corner: right, down and the corner between"},
  }};
  for (const OutsideCase& c : cases) {
    // Each case gets a room of its own: in a shared one the pieces of earlier cases could be
    // neighbours.
    TerrainRoom t;
    EXPECT_EQ(auto_tile(t.make<obj_dirt_2>(c.x, c.y)), c.frame) << c.what;
  }
}

TEST(TilingBlob, OutsideJoinsRealNeighbours) {
  TerrainRoom t;
  obj_dirt_2& edge = t.make<obj_dirt_2>(0, row_y(10));
  t.make<obj_dirt_2>(runner::kCell, row_y(10));
  // The right side comes from a real piece and the left from the outside, which together give 46,
  // solid on both sides.
  EXPECT_EQ(auto_tile(edge), 46);
  t.make<obj_dirt_2>(0, row_y(9));
  // The piece above and the outside make the upper left corner solid.
  EXPECT_EQ(auto_tile(edge), 26);
}

}  // namespace
