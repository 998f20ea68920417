// Where the three fills lay their tiles: solid and liquid fill, back fill and block fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner/terrain/kind_block_b_inset_47.h"
#include "runner/terrain/obj_block.h"
#include "runner/terrain/obj_block_2.h"
#include "runner/terrain/obj_dirt.h"
#include "runner/terrain/obj_dirt_2.h"
#include "runner/terrain/obj_dirt_3.h"
#include "runner/terrain/obj_dirt_5.h"
#include "runner/terrain/obj_lava.h"
#include "runner/terrain/obj_stone.h"
#include "runner/terrain/obj_stone_3.h"
#include "runner/terrain/obj_water.h"
#include "runner/terrain/obj_water2.h"
#include "runner/terrain/tiling.h"
#include "tests/runner/test_terrain_fixture.h"

namespace {

using namespace runner;
using terrain_test::row_y;
using terrain_test::TerrainRoom;

constexpr double kX = 320;          // the column under test
// A piece's x is its middle and a tile's x its left edge, hence half a cell less.
constexpr double kLeft = kX - 16;   // its tiles' left edge
// Needed because tile_fore and tile_back lay nothing for a piece that is the only one of its type.
constexpr double kElsewhere = 800;  // a second piece of the type, far from the column
const double kBottom = kRoomHeight;

// The tops of the tiles of one layer in the column under test, in the order laid.
std::vector<double> column(const TerrainRoom& t, int depth) {
  std::vector<double> ys;
  for (const engine::Tile& tile : t.tiles(depth)) {
    // Tiles of the far column are dropped by their x. The order laid is kept and repeats are not
    // merged, so comparing with cells() also catches a cell filled twice or out of turn.
    if (tile.x == kLeft) ys.push_back(tile.y);
  }
  return ys;
}

// y, y + 32, ... while below `end`, from `first`.
std::vector<double> cells(double first, double end) {
  std::vector<double> ys;
  // The end is exclusive: from row 17 to row 21 the result is the tops of rows 17, 18, 19 and 20.
  // A start at or past the end gives an empty list.
  for (double y = first; y < end; y += kCell) ys.push_back(y);
  return ys;
}

// This covers how the tiles look, not where they lie or whether there are any: an empty layer
// passes. Positions and amounts are the business of column() and the tile counts.
void expect_fill_tiles(const TerrainRoom& t, int depth, const std::string& sheet, bool textured) {
  for (const engine::Tile& tile : t.tiles(depth)) {
    EXPECT_EQ(tile.sheet->name, sheet);
    // An 8 by 8 piece of the sheet drawn at scale 4 covers 32 by 32, one full cell.
    EXPECT_EQ(tile.width, 8);
    EXPECT_EQ(tile.height, 8);
    EXPECT_EQ(tile.xscale, 4);
    EXPECT_EQ(tile.yscale, 4);
    if (textured) {
      // Textured fill may start its source 4 further along, separately in each direction, so four
      // different cut-outs are possible. Plain fill starts at 0, 0.
      EXPECT_TRUE(tile.left == 0 || tile.left == 4) << tile.left;
      EXPECT_TRUE(tile.top == 0 || tile.top == 4) << tile.top;
    } else {
      EXPECT_EQ(tile.left, 0);
      EXPECT_EQ(tile.top, 0);
    }
  }
}

// The fill begins behind the piece itself and stops above the stone, so rows 17 to 20 are laid and
// row 21 is left alone. tile_fore is called for this piece only and no frame runs, so the others
// lay nothing.
TEST(TilingFills, DirtTopFillsDownToTheSolidBelowIt) {
  TerrainRoom t;
  obj_dirt& top = t.make<obj_dirt>(kX, row_y(17));
  t.make<obj_dirt>(kElsewhere, row_y(17));
  t.make<obj_stone>(kX, row_y(21));
  tile_fore(top);
  EXPECT_EQ(column(t, kSolidFillDepth), cells(row_y(17), row_y(21)));
  expect_fill_tiles(t, kSolidFillDepth, "tiles_dirt_solid", true);
  EXPECT_TRUE(t.tiles(kBackFillDepth).empty());
  EXPECT_TRUE(t.tiles(kLiquidDepth).empty());
}

// With no solid in the column the room's bottom ends the fill.
TEST(TilingFills, DirtTopWithNothingBelowFillsToTheRoomsBottom) {
  TerrainRoom t;
  obj_dirt& top = t.make<obj_dirt>(kX, row_y(17));
  t.make<obj_dirt>(kElsewhere, row_y(17));
  tile_fore(top);
  EXPECT_EQ(column(t, kSolidFillDepth), cells(row_y(17), kBottom));
}

TEST(TilingFills, SolidFillKeepsTilesThatAreThere) {
  TerrainRoom t;
  obj_stone& line = t.make<obj_stone>(kX, row_y(21));
  t.make<obj_stone>(kElsewhere, row_y(21));
  tile_fore(line);
  const int laid = t.room().tiles().count(kSolidFillDepth);
  // A piece can be tiled more than once, by a direct call and then by its alarm, so the second
  // pass must not stack tiles.
  tile_fore(line);
  EXPECT_EQ(t.room().tiles().count(kSolidFillDepth), laid);
  expect_fill_tiles(t, kSolidFillDepth, "tiles_stone_solid", true);
}

TEST(TilingFills, TexturedSourcesMoveOneTimeInFive) {
  TerrainRoom t;
  // A row of stone near the top in every column gives enough tiles to measure a random share.
  for (double x = 0; x < kRoomWidth + kCell; x += kCell) t.make<obj_stone>(x, row_y(2));
  t.room().each<obj_stone>([](obj_stone& s) { tile_fore(s); });
  int tiles = 0, moved_left = 0, moved_top = 0;
  for (const engine::Tile& tile : t.tiles(kSolidFillDepth)) {
    ++tiles;
    // Adds 1 when the comparison holds. The two directions are counted apart, as each has its own
    // chance of one in five.
    moved_left += tile.left == 4;
    moved_top += tile.top == 4;
  }
  // The tolerance of 0.05 needs a large sample: at 1000 tiles the standard deviation is about
  // 0.013, so chance alone seldom gets there.
  ASSERT_GT(tiles, 1000);
  EXPECT_NEAR(static_cast<double>(moved_left) / tiles, 0.2, 0.05);
  EXPECT_NEAR(static_cast<double>(moved_top) / tiles, 0.2, 0.05);
}

TEST(TilingFills, LiquidColumnSkipsCellsHoldingSolidFill) {
  TerrainRoom t;
  obj_water& pool = t.make<obj_water>(kX, row_y(5));
  t.make<obj_water>(kElsewhere, row_y(5));
  const double walled = row_y(7);
  // The solid tile is laid by hand in the middle of the column. The liquid leaves out that one
  // cell and goes on beneath it, so the tile is a gap and not an end.
  lay_tile(t.room(), *t.room().assets().sprite("tiles_dirt_solid"), 0, 0, kLeft, walled, kSolidFillDepth);
  tile_fore(pool);
  std::vector<double> expected;
  for (double y : cells(row_y(5), kBottom)) {
    if (y != walled) expected.push_back(y);
  }
  EXPECT_EQ(column(t, kLiquidDepth), expected);
  expect_fill_tiles(t, kLiquidDepth, "tiles_water", false);
}

TEST(TilingFills, LiquidOverABedFillsItsOwnLayerOnly) {
  TerrainRoom t;
  obj_lava& pool = t.make<obj_lava>(kX, row_y(5));
  t.make<obj_lava>(kElsewhere, row_y(5));
  // Unlike the column without a bed, this one has solid ground on row 9, and then solid fill on
  // the way makes no difference: row 7 gets its liquid tile like rows 5, 6 and 8.
  t.make<obj_dirt_5>(kX, row_y(9));
  lay_tile(t.room(), *t.room().assets().sprite("tiles_dirt_solid"), 0, 0, kLeft, row_y(7), kSolidFillDepth);
  tile_fore(pool);
  EXPECT_EQ(column(t, kLiquidDepth), cells(row_y(5), row_y(9)));
  expect_fill_tiles(t, kLiquidDepth, "tiles_lava", false);
}

// Both surfaces get the full wait so their alarms can fire. The one on row 6 goes, and the column
// must hold rows 5 to 8 once each, without a second set from the lower surface.
TEST(TilingFills, StackedSurfacesKeepTheUpperAndFillOnce) {
  TerrainRoom t;
  t.make<obj_water>(kX, row_y(5));
  t.make<obj_water>(kX, row_y(6));
  t.make<obj_dirt_5>(kX, row_y(9));
  t.frames(kTileDelay + 1);
  // ASSERT, because the next line dereferences the surface that is left.
  ASSERT_EQ(t.room().count<obj_water>(), 1);
  EXPECT_EQ(t.room().first<obj_water>()->y, row_y(5));
  EXPECT_EQ(column(t, kLiquidDepth), cells(row_y(5), row_y(9)));
}

// The lower surface is given up only for one of its own type above it; lava directly under water
// stays.
TEST(TilingFills, SurfacesOfDifferentLiquidsBothStay) {
  TerrainRoom t;
  t.make<obj_water>(kX, row_y(5));
  t.make<obj_lava>(kX, row_y(6));
  t.frames(kTileDelay + 1);
  EXPECT_EQ(t.room().count<obj_water>(), 1);
  EXPECT_EQ(t.room().count<obj_lava>(), 1);
}

// Three different types, each with a single piece, one for each way of filling. The count takes in
// all layers, so nothing may be laid anywhere.
TEST(TilingFills, ALonePieceLaysNoFill) {
  TerrainRoom t;
  obj_dirt& top = t.make<obj_dirt>(kX, row_y(17));
  obj_dirt_3& under = t.make<obj_dirt_3>(kX + 4 * kCell, row_y(5));
  obj_water& pool = t.make<obj_water>(kX + 8 * kCell, row_y(5));
  tile_fore(top);
  tile_back(under);
  tile_fore(pool);
  EXPECT_EQ(t.room().tiles().count(), 0);
}

// The piece lays this tile without a second one of its type in the room. It starts half a cell
// below the piece's y, and no column follows beneath it.
TEST(TilingFills, ALoneLeapersPieceLaysOnlyItsTileBelow) {
  TerrainRoom t;
  t.make<obj_water2>(kX, row_y(10));
  t.frames(kTileDelay + 1);
  EXPECT_EQ(t.room().tiles().count(), 1);
  EXPECT_EQ(column(t, kLiquidDepth), std::vector<double>{row_y(10) + 16});
  expect_fill_tiles(t, kLiquidDepth, "tiles_water", false);
}

TEST(TilingFills, LeapersPieceLaysNoTileWhereSomethingStandsBelow) {
  TerrainRoom t;
  t.make<obj_water2>(kX, row_y(10));
  // The dirt stands in the cell directly below, where the single tile would have gone.
  t.make<obj_dirt_2>(kX, row_y(11));
  t.frames(kTileDelay + 1);
  EXPECT_EQ(t.room().tiles().count(kLiquidDepth), 0);
}

// Unlike tile_fore, background_tile works for a block that is alone of its type. Over open space
// it fills the solid layer down to the room's bottom.
TEST(TilingFills, BlockOverOpenSpaceFillsFromHalfACellLowerWithoutConditions) {
  TerrainRoom t;
  obj_block& block = t.make<obj_block>(kX, row_y(5));
  background_tile(block);
  EXPECT_EQ(column(t, kSolidFillDepth), cells(row_y(5) + 16, kBottom));
  expect_fill_tiles(t, kSolidFillDepth, "tiles_block_solid", false);
  // No test for tiles already there: a second pass lays the column again.
  const int once = t.room().tiles().count(kSolidFillDepth);
  background_tile(block);
  EXPECT_EQ(t.room().tiles().count(kSolidFillDepth), 2 * once);
}

// A solid below changes both the layer and the start: back fill instead of solid fill, from the
// block's own y without the half cell. With the dirt on row 8 that is rows 5, 6 and 7.
TEST(TilingFills, BlockOverASolidBacksTheSpaceBetween) {
  TerrainRoom t;
  obj_block& block = t.make<obj_block>(kX, row_y(5));
  t.make<obj_dirt_2>(kX, row_y(8));
  background_tile(block);
  EXPECT_EQ(column(t, kBackFillDepth), cells(row_y(5), row_y(8)));
  EXPECT_EQ(t.room().tiles().count(kSolidFillDepth), 0);
  expect_fill_tiles(t, kBackFillDepth, "tiles_block_back", false);
}

TEST(TilingFills, BlockFillTakesItsSpookySheets) {
  TerrainRoom t;
  obj_block_2& block = t.make<obj_block_2>(kX, row_y(5));
  // The flag is set on the piece itself, so no controller or frames are needed; background_tile
  // reads the piece's own copy.
  block.spook = true;
  background_tile(block);
  expect_fill_tiles(t, kSolidFillDepth, "tiles_block_2_solid_spooky", false);
}

TEST(TilingFills, InsetWithoutSheetsUsesThePlainSheetsInEveryTheme) {
  TerrainRoom t;
  kind_block_b_inset_47& inset = t.make<kind_block_b_inset_47>(kX, row_y(5));
  inset.spook = true;
  background_tile(inset);
  expect_fill_tiles(t, kSolidFillDepth, "tiles_stone_solid", false);
  // Added only after the first call, which needs open space below to use the solid layer. The
  // second call finds the dirt and goes to the back layer, so each layer holds the tiles of one
  // call and can be checked alone.
  t.make<obj_dirt_2>(kX, row_y(7));
  background_tile(inset);
  expect_fill_tiles(t, kBackFillDepth, "tiles_dirt_back", false);
}

// The pool on row 9 ends the back fill although the ground only comes on row 12, so the cells of
// the liquid are left out.
TEST(TilingFills, BackFillRunsDownToAPoolSurface) {
  TerrainRoom t;
  obj_dirt_3& under = t.make<obj_dirt_3>(kX, row_y(5));
  t.make<obj_dirt_3>(kElsewhere, row_y(5));
  t.make<obj_water>(kX, row_y(9));
  t.make<obj_dirt_5>(kX, row_y(12));
  tile_back(under);
  EXPECT_EQ(column(t, kBackFillDepth), cells(row_y(5), row_y(9)));
  expect_fill_tiles(t, kBackFillDepth, "tiles_dirt_back", true);
}

TEST(TilingFills, BackFillRunsDownToTheGround) {
  TerrainRoom t;
  obj_stone_3& under = t.make<obj_stone_3>(kX, row_y(5));
  t.make<obj_stone_3>(kElsewhere, row_y(5));
  t.make<obj_dirt>(kX, row_y(11));
  under.spook = true;
  tile_back(under);
  EXPECT_EQ(column(t, kBackFillDepth), cells(row_y(5), row_y(11)));
  expect_fill_tiles(t, kBackFillDepth, "tiles_stone_back_spooky", true);
  const int laid = t.room().tiles().count(kBackFillDepth);
  // Back fill from tile_back keeps the tiles that are there, so the count stays the same;
  // background_tile would lay its column again.
  tile_back(under);
  EXPECT_EQ(t.room().tiles().count(kBackFillDepth), laid);
}

TEST(TilingFills, SolidFillTakesTheSpookySheetByThePiecesOwnCopy) {
  TerrainRoom t;
  t.game().effects.spook = true;  // the controller's flag alone changes nothing
  obj_dirt& top = t.make<obj_dirt>(kX, row_y(17));
  t.make<obj_dirt>(kElsewhere, row_y(17));
  t.make<obj_stone>(kX, row_y(19));
  tile_fore(top);
  expect_fill_tiles(t, kSolidFillDepth, "tiles_dirt_solid", true);
  // Tiles already there are kept, so without clearing the layer the second pass would lay nothing
  // and the plain sheets would remain.
  t.room().tiles().clear();
  top.spook = 1;
  tile_fore(top);
  expect_fill_tiles(t, kSolidFillDepth, "tiles_dirt_solid_spooky", true);
}

}  // namespace
