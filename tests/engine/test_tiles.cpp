/*
 * Adds, scales, shifts and removes tiles in a TileLayers, then checks that a lookup by depth and
 * room point returns the right id. The fixture gives each test an empty store and two small
 * sheets, and its helper lays 32-pixel cells. The early tests fix the rules one by one: half-open
 * cover, newest tile first, one shift per depth, ids that are not reused. The two random tests at
 * the end compare the store's searches with a plain test of each tile's rectangle.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/world/tiles.h"
#include "tests/engine/text_sprites.h"

namespace {

using engine::kNoTile;
using engine::TileId;
using engine::TileLayers;

constexpr int kBack = 100;
constexpr int kSolid = 90;
constexpr int kLiquid = 80;
constexpr double kScale = 4;  // 8-pixel sources shown as 32-pixel cells

class Tiles : public ::testing::Test {
 protected:
  // A fill tile as the terrain lays it: an 8 x 8 source at scale 4, 32 x 32 in the room.
  TileId cell(double x, double y, int depth = kSolid) {
    // The tile starts at scale 1 and covers 8 x 8; only the set_scale call below makes it 32 x 32.
    // A test that calls add directly gets the small size.
    const TileId id = tiles.add(sheet, 0, 0, 8, 8, x, y, depth);
    tiles.set_scale(id, kScale, kScale);
    return id;
  }

  // Tiles refer to a sheet by address, as the checks on t->sheet show. Both sprites are declared
  // before the store, so they are destroyed after it.
  engine::Sprite sheet = test_art::sprite("tiles_dirt_solid", {std::vector<std::string>(12, "############")});
  engine::Sprite spooky =
      test_art::sprite("tiles_dirt_solid_spooky", {std::vector<std::string>(12, "BBBBBBBBBBBB")});
  TileLayers tiles;
};

TEST_F(Tiles, AnAddedTileIsFoundWhereItLies) {
  const TileId id = cell(464, 850);
  EXPECT_TRUE(tiles.exists(id));
  EXPECT_EQ(tiles.find(kSolid, 464, 850), id);
  // The cell spans 464 to 496 and 850 to 882, so this is its middle. The same point at another
  // depth finds nothing.
  EXPECT_EQ(tiles.find(kSolid, 480, 866), id);
  EXPECT_EQ(tiles.find(kLiquid, 480, 866), kNoTile);
  const auto t = tiles.get(id);
  ASSERT_TRUE(t.has_value());
  EXPECT_DOUBLE_EQ(t->x, 464);
  EXPECT_DOUBLE_EQ(t->y, 850);
  EXPECT_EQ(t->depth, kSolid);
  EXPECT_EQ(t->sheet, &sheet);
  EXPECT_EQ(t->width, 8);
  EXPECT_DOUBLE_EQ(t->xscale, kScale);
}

TEST_F(Tiles, CoverageIsHalfOpen) {
  const TileId id = cell(0, 0);
  struct Case {
    double x, y;
    bool covered;
  };
  // The misses at -0.001 and the hits at 31.999 also limit any slack a lookup allows for rounding:
  // it has to stay below a thousandth of a pixel.
  const Case cases[] = {
      {0, 0, true},       {31.999, 31.999, true}, {32, 0, false},   {0, 32, false},
      {-0.001, 0, false}, {0, -0.001, false},     {16, 31.5, true}, {31.5, 16, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tiles.find(kSolid, c.x, c.y), c.covered ? id : kNoTile) << c.x << "," << c.y;
  }
}

TEST_F(Tiles, APointOnTheSharedEdgeBelongsToTheNextTile) {
  const TileId left = cell(0, 0);
  const TileId right = cell(32, 0);
  EXPECT_EQ(tiles.find(kSolid, 31.9, 5), left);
  // The cells span 0 to 32 and 32 to 64. With the far edge left out, x = 32 has one owner, so
  // neighbours in a grid never both claim a point.
  EXPECT_EQ(tiles.find(kSolid, 32, 5), right);
  EXPECT_EQ(tiles.find(kSolid, 64, 5), kNoTile);
}

TEST_F(Tiles, ScaleSetsTheCoveredArea) {
  const TileId id = tiles.add(sheet, 0, 0, 8, 8, 0, 0, kSolid);
  EXPECT_EQ(tiles.find(kSolid, 7.5, 7.5), id);
  EXPECT_EQ(tiles.find(kSolid, 8, 0), kNoTile);
  tiles.set_scale(id, kScale, kScale);
  EXPECT_EQ(tiles.find(kSolid, 31, 31), id);
  EXPECT_EQ(tiles.find(kSolid, 32, 0), kNoTile);
}

TEST_F(Tiles, TheMostRecentTileWins) {
  const TileId first = cell(0, 0);
  const TileId second = cell(16, 16);
  // The cells overlap from 16 to 32, so (20, 20) lies in both and the later one answers. Removing
  // it must uncover the older one, not leave a hole.
  EXPECT_EQ(tiles.find(kSolid, 20, 20), second);
  EXPECT_EQ(tiles.find(kSolid, 10, 10), first);
  tiles.remove(second);
  EXPECT_EQ(tiles.find(kSolid, 20, 20), first);
}

TEST_F(Tiles, ShiftMovesTheWholeLayerOnly) {
  const TileId solid = cell(100, 0, kSolid);
  const TileId liquid = cell(100, 0, kLiquid);
  tiles.shift(kSolid, -8, 4);
  EXPECT_DOUBLE_EQ(tiles.get(solid)->x, 92);
  EXPECT_DOUBLE_EQ(tiles.get(solid)->y, 4);
  EXPECT_DOUBLE_EQ(tiles.get(liquid)->x, 100);
  EXPECT_EQ(tiles.find(kSolid, 92, 4), solid);
  // The right edge moved with the tile: 100 - 8 + 32 = 124, which is already outside.
  EXPECT_EQ(tiles.find(kSolid, 124, 4), kNoTile);
  EXPECT_EQ(tiles.find(kLiquid, 100, 0), liquid);
  // A tile added after the shift stands where it is put.
  const TileId later = cell(300, 0, kSolid);
  // Positions are given in room coordinates at the time of adding, so the -8 already applied to
  // the layer must not be added to this tile.
  EXPECT_DOUBLE_EQ(tiles.get(later)->x, 300);
  EXPECT_EQ(tiles.find(kSolid, 300, 0), later);
}

TEST_F(Tiles, FractionalScrollKeepsCornersFindable) {
  // Pieces and the layer scroll by the same fractional speed every frame, each keeping its
  // own sum. Each piece lays a tile at its corner and later asks whether that corner is
  // tiled, as the fills do before they add a tile.
  const double speed = -0.3;
  struct Piece {
    double x;
    TileId tile;
  };
  std::vector<Piece> pieces;
  for (int frame = 0; frame < 2000; ++frame) {
    // A piece joins before this frame's move, so it and its tile take the same steps. Pieces come
    // 50 frames apart, which is 15 pixels, so the 32-pixel tiles overlap.
    if (frame % 50 == 0) pieces.push_back({480, cell(480 - 16, 850)});
    for (Piece& p : pieces) p.x += speed;
    tiles.shift(kSolid, speed, 0);
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // If rounding put the corner a hair left of its own tile, the lookup would return the previous
    // piece's tile, which starts 15 pixels further left. Comparing ids catches that; asking only
    // whether something is there would not.
    EXPECT_EQ(tiles.find(kSolid, pieces[i].x - 16, 850), pieces[i].tile) << "piece " << i;
  }
}

TEST_F(Tiles, ACornerReachedByADifferentSumIsStillCovered) {
  // The same corner reached by two sums that differ in their last digits.
  tiles.shift(kSolid, 0.1, 0);
  tiles.shift(kSolid, 0.2, 0);
  const TileId id = cell(0.3, 0);  // the layer has moved by 0.30000000000000004
  tiles.shift(kSolid, -0.3, 0);
  double corner = 0.3;
  corner -= 0.3;
  // The corner is exactly 0, while the layer's own sum ends near 5.6e-17. The lookup has to
  // forgive a gap of that size.
  EXPECT_EQ(tiles.find(kSolid, corner, 0), id);
  // Forgiveness at the near edge must not make the far edge count as covered.
  EXPECT_EQ(tiles.find(kSolid, 32, 0), kNoTile);
}

TEST_F(Tiles, RemovedTilesAreGone) {
  const TileId a = cell(0, 0);
  const TileId b = cell(32, 0);
  tiles.remove(a);
  EXPECT_FALSE(tiles.exists(a));
  EXPECT_FALSE(tiles.get(a).has_value());
  EXPECT_EQ(tiles.find(kSolid, 10, 10), kNoTile);
  EXPECT_EQ(tiles.find(kSolid, 40, 10), b);
  EXPECT_EQ(tiles.count(), 1);
  tiles.remove(a);  // a second removal changes nothing
  EXPECT_EQ(tiles.count(), 1);
}

TEST_F(Tiles, CountsAndClearingByDepth) {
  cell(0, 0, kSolid);
  cell(32, 0, kSolid);
  cell(64, 0, kSolid);
  const TileId water = cell(0, 0, kLiquid);
  cell(32, 0, kLiquid);
  cell(0, 0, kBack);
  EXPECT_EQ(tiles.count(), 6);
  EXPECT_EQ(tiles.count(kSolid), 3);
  EXPECT_EQ(tiles.count(kLiquid), 2);
  EXPECT_EQ(tiles.count(kBack), 1);
  EXPECT_EQ(tiles.count(70), 0);
  // Depths come highest first, not in order of use: the tiles were added at 90, 80 and then 100. A
  // depth whose tiles are gone drops out of the list, as the check after clear_depth shows.
  EXPECT_EQ(tiles.depths(), (std::vector<int>{kBack, kSolid, kLiquid}));

  tiles.clear_depth(kSolid);
  EXPECT_EQ(tiles.count(kSolid), 0);
  EXPECT_EQ(tiles.count(), 3);
  EXPECT_EQ(tiles.find(kSolid, 10, 10), kNoTile);
  EXPECT_EQ(tiles.find(kLiquid, 10, 10), water);
  EXPECT_EQ(tiles.depths(), (std::vector<int>{kBack, kLiquid}));

  tiles.clear();
  EXPECT_EQ(tiles.count(), 0);
  EXPECT_FALSE(tiles.exists(water));
  EXPECT_TRUE(tiles.depths().empty());
  // Ids are never handed out twice.
  EXPECT_GT(cell(0, 0), water);
}

TEST_F(Tiles, SheetChangesKeepEverythingElse) {
  const TileId id = cell(64, 96);
  tiles.set_sheet(id, spooky);
  const auto t = tiles.get(id);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->sheet, &spooky);
  EXPECT_DOUBLE_EQ(t->x, 64);
  EXPECT_EQ(tiles.find(kSolid, 64, 96), id);
}

TEST_F(Tiles, EachVisitsOldestFirstWithTheShift) {
  const TileId a = cell(0, 0);
  const TileId b = cell(32, 0);
  const TileId c = cell(64, 0);
  tiles.remove(b);
  tiles.shift(kSolid, -10, 0);
  std::vector<std::pair<TileId, double>> seen;
  tiles.each(kSolid, [&](const engine::Tile& t) { seen.emplace_back(t.id, t.x); });
  // The walk reports shifted positions, 64 - 10 = 54, and passes over the removed tile.
  EXPECT_EQ(seen, (std::vector<std::pair<TileId, double>>{{a, -10}, {c, 54}}));
}

TEST_F(Tiles, AWalkMayRemoveAndAdd) {
  for (int i = 0; i < 100; ++i) cell(32.0 * i, 0);
  int visited = 0;
  tiles.each(kSolid, [&](const engine::Tile& t) {
    ++visited;
    // Relies on ids being handed out in sequence, so id + 1 is the right-hand neighbour. The walk
    // must also keep t usable after this removal, since the next line reads t.x.
    if (t.x < 1600) tiles.remove(t.id + 1);  // removes tiles not yet visited
    cell(t.x, 500);                          // not visited in this walk
  });
  // The even tiles left of 1600 and every tile from 1600 on; half of the others went.
  EXPECT_EQ(visited, 25 + 50);
  // Tiles 0 to 49 lie left of 1600: 0 removes 1, 2 removes 3, and so on, so 25 go. The 75 visits
  // add one tile each, giving 150.
  EXPECT_EQ(tiles.count(kSolid), 100 - 25 + 75);
}

TEST_F(Tiles, RemoveIfDeletesWhatScrolledOut) {
  for (int i = 0; i < 10; ++i) cell(32.0 * i - 160, 0);
  // The cells start at -160, -128 and so on up to 128, so only the first meets the limit. It
  // covered -150; the next one covers -120.
  const int removed = tiles.remove_if(kSolid, [](const engine::Tile& t) { return t.x <= -152; });
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(tiles.count(kSolid), 9);
  EXPECT_EQ(tiles.find(kSolid, -150, 0), kNoTile);
  EXPECT_NE(tiles.find(kSolid, -120, 0), kNoTile);
}

TEST_F(Tiles, TilesOfAnySizeAreFound) {
  const TileId wide = tiles.add(sheet, 0, 0, 12, 3, 10, 10, kBack);
  tiles.set_scale(wide, 10, 10);  // 120 x 30
  EXPECT_EQ(tiles.find(kBack, 129, 39), wide);
  EXPECT_EQ(tiles.find(kBack, 130, 20), kNoTile);
  // Spans -5000 to 7000, since 12 x 1000 = 12000. A search that looked only at tiles starting near
  // the point would miss it.
  const TileId huge = tiles.add(sheet, 0, 0, 12, 12, -5000, -5000, kLiquid);
  tiles.set_scale(huge, 1000, 1000);
  EXPECT_EQ(tiles.find(kLiquid, 6000, 6000), huge);
  EXPECT_EQ(tiles.find(kLiquid, 7000, 0), kNoTile);
  const TileId tiny = tiles.add(sheet, 0, 0, 1, 1, 3.25, 3.25, kSolid);
  EXPECT_EQ(tiles.find(kSolid, 3.5, 3.5), tiny);
  EXPECT_EQ(tiles.find(kSolid, 4.25, 3.5), kNoTile);
}

TEST_F(Tiles, AgreesWithAPlainSearch) {
  // Random adds, removals and shifts, checked against looking at every tile.
  std::mt19937 rng(7);
  // The fixed seed lets a failing step be repeated with the same build.
  std::uniform_real_distribution<double> pos(-300, 300);
  std::uniform_int_distribution<int> size(1, 40);
  std::uniform_int_distribution<int> action(0, 9);
  std::vector<TileId> live;
  for (int step = 0; step < 3000; ++step) {
    const int a = action(rng);
    // Half the draws add, three in ten remove and two in ten shift. With nothing live, any draw
    // adds, so the removal below always has a tile to pick.
    if (a < 5 || live.empty()) {
      // Sizes go beyond the 12 x 12 sheet. That does not matter here, because cover depends on the
      // source size and scale, not on the sheet's pixels.
      const TileId id = tiles.add(sheet, 0, 0, size(rng), size(rng), pos(rng), pos(rng), kSolid);
      if (a == 0) tiles.set_scale(id, 2.5, 0.75);
      live.push_back(id);
    } else if (a < 8) {
      const std::size_t i = std::uniform_int_distribution<std::size_t>(0, live.size() - 1)(rng);
      tiles.remove(live[i]);
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      tiles.shift(kSolid, pos(rng) / 100, pos(rng) / 100);
    }
    const double px = pos(rng);
    const double py = pos(rng);
    TileId expected = kNoTile;
    for (TileId id : live) {
      const engine::Tile t = *tiles.get(id);
      const double w = t.width * t.xscale;
      const double h = t.height * t.yscale;
      // The highest id stands for the newest tile, which holds because ids only grow. kNoTile must
      // compare below real ids for max to replace it.
      if (t.x <= px && px < t.x + w && t.y <= py && py < t.y + h) expected = std::max(expected, id);
    }
    ASSERT_EQ(tiles.find(kSolid, px, py), expected) << "step " << step;
  }
  EXPECT_EQ(tiles.count(kSolid), static_cast<int>(live.size()));
}

TEST_F(Tiles, AWalkOfAnAreaVisitsWhatReachesIntoItOldestFirst) {
  // Random tiles, some mirrored, some removed, the layer shifted by fractions: the walk of
  // an area visits, in order, exactly the tiles of the whole walk that reach into it.
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> pos(-400, 400);
  std::uniform_int_distribution<int> size(1, 12);
  std::vector<TileId> ids;
  for (int i = 0; i < 400; ++i) {
    ids.push_back(tiles.add(sheet, 0, 0, size(rng), size(rng), pos(rng), pos(rng), kSolid));
    if (i % 7 == 0) tiles.set_scale(ids.back(), -2.5, 3);
    // The index i / 2 names a tile already added and differs for each multiple of 5, so 80 of the
    // 400 go.
    if (i % 5 == 0) tiles.remove(ids[static_cast<std::size_t>(i / 2)]);
    tiles.shift(kSolid, 0.37, -0.21);
  }
  struct Area {
    double x0, y0, x1, y1;
  };
  // An ordinary area, a single point, one that takes in the whole layer, and a far corner that few
  // tiles, if any, reach.
  const Area areas[] = {
      {-100, -80, 150, 200}, {0, 0, 0, 0}, {-1000, -1000, 1000, 1000}, {390, 390, 900, 900}};
  for (const Area& a : areas) {
    std::vector<TileId> want, got;
    tiles.each(kSolid, [&](const engine::Tile& t) {
      const double w = t.width * t.xscale, h = t.height * t.yscale;
      // Edges count here, unlike in find: an unmirrored tile from 0 to 8 touches an area that
      // starts at 8.
      if (!(t.x + w < a.x0 || t.x > a.x1 || t.y + h < a.y0 || t.y > a.y1)) want.push_back(t.id);
    });
    tiles.each_touching(kSolid, a.x0, a.y0, a.x1, a.y1, [&](const engine::Tile& t) { got.push_back(t.id); });
    // Comparing the lists as they stand checks the order and rules out repeats as well as gaps.
    EXPECT_EQ(got, want) << a.x0 << "," << a.y0 << " to " << a.x1 << "," << a.y1;
  }
}

}  // namespace
