// The terrain pieces: their classes and tiling families, their looks, and the first floor
// of a run as start-up lays it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runner/kinds.h"
#include "runner/terrain/kind_block_b_inset_47.h"
#include "runner/terrain/kind_block_wall.h"
#include "runner/terrain/kind_platform.h"
#include "runner/terrain/obj_block.h"
#include "runner/terrain/obj_block_2.h"
#include "runner/terrain/obj_block_3.h"
#include "runner/terrain/obj_dirt.h"
#include "runner/terrain/obj_dirt_2.h"
#include "runner/terrain/obj_dirt_3.h"
#include "runner/terrain/obj_dirt_4.h"
#include "runner/terrain/obj_dirt_5.h"
#include "runner/terrain/obj_lava.h"
#include "runner/terrain/obj_lava2.h"
#include "runner/terrain/obj_stone.h"
#include "runner/terrain/obj_stone_3.h"
#include "runner/terrain/obj_water.h"
#include "runner/terrain/obj_water2.h"
#include "runner/terrain/tiling.h"
#include "tests/runner/test_terrain_fixture.h"

namespace {

using namespace runner;
using engine::type_id;
using terrain_test::row_y;
using terrain_test::TerrainRoom;

// The family is handed to is_a() as a runtime type id, so one loop can check every tiling family.
// kNoType belongs to no family and selects the liquid branch of that loop instead.
struct KindCase {
  int kind;
  engine::TypeId family;  // kNoType for the liquids
};

// Pieces are made through create_kind, so the table ties each kind number to the family it must
// produce as well as checking the class. No frame is run, so all values are those a piece has
// straight after creation.
TEST(TerrainPieces, KindsTileByTheirFamily) {
  TerrainRoom t;
  const std::vector<KindCase> cases = {
      {12, type_id<obj_solid_1_link>()},
      {16, type_id<obj_solid_1_link>()},
      {17, type_id<obj_solid_1_link>()},
      {13, type_id<obj_solid_2_link>()},
      {15, type_id<obj_solid_2_link>()},
      {18, type_id<obj_solid_2_link>()},
      {20, type_id<obj_solid_2_link>()},
      {43, type_id<obj_solid_3_link>()},
      {44, type_id<obj_solid_3_link>()},
      {45, type_id<obj_solid_3_link>()},
      {47, type_id<obj_solid_3_link>()},
      {14, type_id<obj_solid_4_link>()},
      {19, type_id<obj_solid_4_link>()},
      {21, engine::kNoType},
      {23, engine::kNoType},
  };
  // Pieces stand two cells apart, at x = 32, 96, 160 and so on, which leaves an empty cell between
  // neighbours.
  double x = 32;
  for (const KindCase& c : cases) {
    engine::Instance* piece = create_kind(t.room(), c.kind, x, row_y(10));
    x += 2 * kCell;
    // ASSERT rather than EXPECT, because the lines below dereference the piece; a null result ends
    // the test here.
    ASSERT_NE(piece, nullptr) << "kind " << c.kind;
    EXPECT_TRUE(piece->is_a<obj_move>()) << "kind " << c.kind;
    EXPECT_TRUE(piece->is_a<obj_link_change>()) << "kind " << c.kind;
    EXPECT_EQ(piece->image_xscale, 4);
    EXPECT_EQ(piece->image_yscale, 4);
    // The countdown to tiling already stands at its full length on creation, so a piece tiles
    // kTileDelay frames after it was made, whenever that was.
    EXPECT_EQ(piece->alarm[0], kTileDelay) << "kind " << c.kind;
    if (c.family == engine::kNoType) {
      EXPECT_TRUE(piece->is_a<obj_water_link>()) << "kind " << c.kind;
      EXPECT_FALSE(piece->is_a<obj_solid_link>()) << "kind " << c.kind;
      ASSERT_NE(piece->mask_index, nullptr);
      // Both liquid kinds share this one mask, so the collision shape does not tell them apart;
      // their sprites do.
      EXPECT_EQ(piece->mask_index->name, "s_water");
      EXPECT_EQ(piece->image_speed, 0.25);
    } else {
      EXPECT_TRUE(piece->is_a(c.family)) << "kind " << c.kind;
      EXPECT_TRUE(piece->is_a<obj_tile_link>()) << "kind " << c.kind;
      ASSERT_NE(piece->mask_index, nullptr);
      EXPECT_EQ(piece->mask_index->name, "s_tile");
      // A solid's image_index is the frame auto_tile picks from its neighbours, so it has to stand
      // still; any speed would move it off that frame.
      EXPECT_EQ(piece->image_speed, 0);
    }
  }
}

// The last check matters to code that searches by type: obj_water2 belongs to the liquid family
// but is no obj_water, so a search for obj_water passes over it.
TEST(TerrainPieces, LeapersPiecesAreLiquids) {
  TerrainRoom t;
  EXPECT_TRUE(t.make<obj_water2>(100, row_y(5)).is_a<obj_water_link>());
  EXPECT_TRUE(t.make<obj_lava2>(200, row_y(5)).is_a<obj_water_link>());
  EXPECT_FALSE(t.make<obj_water2>(300, row_y(5)).is_a<obj_water>());
}

// How often each sprite turns up over many pieces made by `make`.
std::map<std::string, double> shares(const std::function<engine::Instance&()>& make, int n) {
  std::map<std::string, double> out;
  // Each piece is destroyed once its sprite is counted, so the next one is made at the same spot
  // under the same conditions. Adding 1/n per piece gives fractions: 800 hits in 4000 draws come
  // out as 0.2. A piece without a sprite adds to no share, so the total then stays below 1.
  for (int i = 0; i < n; ++i) {
    engine::Instance& p = make();
    EXPECT_NE(p.sprite_index, nullptr);
    if (!p.sprite_index) continue;
    out[p.sprite_index->name] += 1.0 / n;
    p.room().destroy(p);
  }
  return out;
}

void expect_shares(const std::map<std::string, double>& got, const std::map<std::string, double>& want) {
  // Equal sizes together with the presence test below mean both maps hold the same names, so an
  // unexpected extra sprite fails here. An ASSERT leaves this helper only; the calling test goes
  // on.
  ASSERT_EQ(got.size(), want.size());
  for (const auto& [name, share] : want) {
    ASSERT_TRUE(got.count(name)) << name;
    // The presence test has to come first, since at() throws for an absent key.
    EXPECT_NEAR(got.at(name), share, 0.04) << name;
  }
}

// The draws are random, so their number has to suit the 0.04 tolerance. At 4000 draws a share of
// 0.4 has a standard deviation of about 0.008, so the tolerance is some five deviations wide, yet
// narrower than the 0.05 between a share of 0.2 and one of 0.25. Fewer draws would make the tests
// fail by chance.
constexpr int kDraws = 4000;

// The sprite is read without running a frame, so the look is settled during creation. The pools
// must therefore exist before the dirt is made, and they stand on row 16, the cell directly above
// row 17. Water and lava both count as a pool.
TEST(TerrainPieces, DirtTopUnderAPoolLooksWet) {
  TerrainRoom t;
  t.make<obj_water>(320, row_y(16));
  t.make<obj_lava>(640, row_y(16));
  for (double x : {320.0, 640.0}) {
    expect_shares(
        shares([&]() -> engine::Instance& { return t.make<obj_dirt>(x, row_y(17)); }, kDraws),
        {{"s_dirt_wet_1", 0.2}, {"s_dirt_wet_2", 0.4}, {"s_dirt_wet_3", 0.2}, {"s_dirt_wet_4", 0.2}});
  }
}

// The doubled share moves as well: it falls on the third dry look, while among the wet ones it
// falls on the second.
TEST(TerrainPieces, DirtTopElsewhereLooksDry) {
  TerrainRoom t;
  t.make<obj_water>(320, row_y(15));  // two cells up: not this cell's pool
  expect_shares(shares([&]() -> engine::Instance& { return t.make<obj_dirt>(320, row_y(17)); }, kDraws),
                {{"s_dirt_dry_1", 0.2}, {"s_dirt_dry_2", 0.2}, {"s_dirt_dry_3", 0.4}, {"s_dirt_dry_4", 0.2}});
}

// The shares amount to five equal chances, two of which give the third look.
TEST(TerrainPieces, StoneFavoursItsThirdLook) {
  TerrainRoom t;
  expect_shares(shares([&]() -> engine::Instance& { return t.make<obj_stone>(320, row_y(21)); }, kDraws),
                {{"s_stone_1", 0.2}, {"s_stone_2", 0.2}, {"s_stone_3", 0.4}, {"s_stone_4", 0.2}});
}

// There is no pool in this room, so obj_dirt_4 is wet by its own type, not because of what stands
// above it as with obj_dirt. None of the four looks is doubled for either type.
TEST(TerrainPieces, DirtBlocksDrawTheirLooksUniformly) {
  TerrainRoom t;
  expect_shares(
      shares([&]() -> engine::Instance& { return t.make<obj_dirt_2>(320, row_y(10)); }, kDraws),
      {{"s_dirt_dry_1", 0.25}, {"s_dirt_dry_2", 0.25}, {"s_dirt_dry_3", 0.25}, {"s_dirt_dry_4", 0.25}});
  expect_shares(
      shares([&]() -> engine::Instance& { return t.make<obj_dirt_4>(320, row_y(10)); }, kDraws),
      {{"s_dirt_wet_1", 0.25}, {"s_dirt_wet_2", 0.25}, {"s_dirt_wet_3", 0.25}, {"s_dirt_wet_4", 0.25}});
}

TEST(TerrainPieces, SinglePiecesShowTheirOwnSprites) {
  TerrainRoom t;
  // The pointers refer to instances the room holds; they stay usable because the test neither runs
  // a frame nor destroys a piece.
  struct Own {
    engine::Instance* piece;
    const char* sprite;
  };
  const std::vector<Own> pieces = {
      {&t.make<obj_dirt_3>(32, row_y(5)), "s_dirt_under"},
      {&t.make<obj_dirt_5>(96, row_y(5)), "s_dirt_strip"},
      {&t.make<obj_stone_3>(160, row_y(5)), "s_stone_under"},
      {&t.make<kind_block_wall>(224, row_y(5)), "s_block_wall"},
      {&t.make<kind_platform>(288, row_y(5)), "s_platform"},
      {&t.make<obj_block>(352, row_y(5)), "s_block"},
      {&t.make<obj_block_2>(416, row_y(5)), "s_block_2"},
      {&t.make<obj_block_3>(480, row_y(5)), "s_block_3"},
      {&t.make<kind_block_b_inset_47>(544, row_y(5)), "s_block_inset"},
      {&t.make<obj_water>(608, row_y(5)), "s_water_surface"},
      {&t.make<obj_lava>(672, row_y(5)), "s_lava_surface"},
      {&t.make<obj_water2>(736, row_y(5)), "s_water_surface"},
      {&t.make<obj_lava2>(800, row_y(5)), "s_lava_surface"},
  };
  for (const Own& o : pieces) {
    ASSERT_NE(o.piece->sprite_index, nullptr) << o.sprite;
    EXPECT_EQ(o.piece->sprite_index->name, o.sprite);
  }
}

TEST(TerrainPieces, FamiliesTileWhenTheirAlarmFires) {
  TerrainRoom t;
  // A wall piece over a stone line: the wall shows its frame with the solid below; the
  // stone fills; the block backs the gap to the wall.
  kind_block_wall& wall = t.make<kind_block_wall>(320, row_y(10));
  obj_stone& stone = t.make<obj_stone>(320, row_y(11));
  // The second stone is there for its type alone: tile_fore lays nothing for a piece that is the
  // only one of its type in the room.
  t.make<obj_stone>(800, row_y(11));
  t.make<obj_block>(640, row_y(5));
  t.make<obj_dirt_2>(640, row_y(8));
  // Stopping one frame short and then running a single frame pins the alarm to frame kTileDelay
  // exactly, neither earlier nor later.
  t.frames(kTileDelay - 1);
  EXPECT_EQ(t.room().tiles().count(), 0);
  t.frames(1);
  EXPECT_EQ(wall.image_index, 2);    // solid below only
  // With only the wall above, the stone would show frame 0; frame 45 needs solid above and below,
  // so its own fill has to count.
  EXPECT_EQ(stone.image_index, 45);  // solid above, and its own fill below
  EXPECT_GT(t.room().tiles().count(kSolidFillDepth), 0);
  // The block is on row 5 and the dirt on row 8, so the back fill covers rows 5, 6 and 7.
  EXPECT_EQ(t.room().tiles().count(kBackFillDepth), 3);
}

// The first floor of a run: a dirt top on row 17 and a stone line on row 21 in every column
// from the room's left edge to a column past its right edge, tiled at once. The floor is
// one mass with its fill: the grass shows an edge on top only, the stone none at all.
TEST(TerrainPieces, FirstFloorShowsTheFlatFrameAndFillsBothLayers) {
  TerrainRoom t;
  // The two lines are 128 apart, which is four cells, so each column needs four dirt tiles before
  // the stone begins.
  const double dirt_y = 1394, stone_y = 1522;
  for (double x = 0; x < kRoomWidth + kCell; x += kCell) {
    t.make<obj_dirt>(x, dirt_y);
    t.make<obj_stone>(x, stone_y);
  }
  // Each piece picks its frame before laying its own fill. The first one handled finds no fill in
  // the room at all, yet check() expects frames that count solid below, so fill laid later in the
  // pass has to show in frames chosen earlier.
  t.room().each<obj_solid_1_link>([](obj_solid_1_link& piece) {
    piece.image_index = auto_tile(piece);
    tile_fore(piece);
  });
  auto check = [&] {
    int pieces = 0;
    t.room().each<obj_solid_1_link>([&](obj_solid_1_link& piece) {
      ++pieces;
      // Frame 21 is solid right, below and left with both lower corners; 43 is solid all round.
      // The outermost columns show the same frames because the room's outside counts as solid.
      EXPECT_EQ(piece.image_index, piece.y == dirt_y ? 21 : 43) << piece.x << "," << piece.y;
    });
    // x runs from 0 to 1216 in steps of 32, which makes 39 columns with one dirt and one stone
    // piece each.
    EXPECT_EQ(pieces, 2 * 39);
    // sheet_at only looks at single points, so the tiles are counted too: a cell filled twice
    // would pass the lookups but not the total.
    int expected = 0;
    for (double x = 0; x < kRoomWidth + kCell; x += kCell) {
      for (double y = dirt_y; y < stone_y; y += kCell, ++expected) {
        // Tiles are placed by their left edge, half a cell left of the piece's x. The first tile
        // lies at the piece's own y, behind the piece.
        EXPECT_EQ(t.sheet_at(kSolidFillDepth, x - 16, y), "tiles_dirt_solid") << x << "," << y;
      }
      for (double y = stone_y; y < kRoomHeight; y += kCell, ++expected) {
        EXPECT_EQ(t.sheet_at(kSolidFillDepth, x - 16, y), "tiles_stone_solid") << x << "," << y;
      }
      // One unit above the dirt there must be no tile; sheet_at gives an empty name in that case.
      EXPECT_EQ(t.sheet_at(kSolidFillDepth, x - 16, dirt_y - 1), "");
    }
    EXPECT_EQ(t.room().tiles().count(kSolidFillDepth), expected);
    EXPECT_EQ(t.room().tiles().count(kBackFillDepth), 0);
    EXPECT_EQ(t.room().tiles().count(kLiquidDepth), 0);
  };
  check();
  // The pieces' own alarms tile again; the existing tiles turn that pass into nothing.
  t.frames(kTileDelay + 1);
  check();
}

}  // namespace
