#include "runner/terrain/tiling.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/assets/blob.h"
#include "runner/terrain/obj_block.h"
#include "runner/terrain/obj_block_2.h"
#include "runner/terrain/obj_block_3.h"
#include "runner/terrain/obj_dirt.h"
#include "runner/terrain/obj_dirt_3.h"
#include "runner/terrain/obj_dirt_5.h"
#include "runner/terrain/obj_lava.h"
#include "runner/terrain/obj_lava2.h"
#include "runner/terrain/obj_solid_1_link.h"
#include "runner/terrain/obj_solid_2_link.h"
#include "runner/terrain/obj_solid_4_link.h"
#include "runner/terrain/obj_solid_link.h"
#include "runner/terrain/obj_stone.h"
#include "runner/terrain/obj_stone_3.h"
#include "runner/terrain/obj_water.h"
#include "runner/terrain/obj_water2.h"
#include "runner/terrain/obj_water_link.h"
#include "runner/terrain/terrain_art.h"
#include "runner/terrain/tile_sheets.h"

namespace runner {

namespace {

using engine::Instance;
using engine::Room;
using engine::type_id;
using engine::TypeId;

// Textured fills move each axis of the source corner by this much, one time in five, so
// the ground does not repeat cell after cell.
constexpr int kTextureShift = 4;  // sheet pixels
constexpr int kTextureOdds = 5;
// The block fill over open space starts half a cell lower than the other fills.
constexpr double kBlockFillDrop = kCell / 2;

bool spooky(const Instance& piece) {
  return piece.is_a<obj_link_change>() && static_cast<const obj_link_change&>(piece).spook == 1;
}

int texture_offset(Room& room) {
  return room.rng().irandom(kTextureOdds - 1) == 0 ? kTextureShift : 0;
}

// What the fills find below a piece: the first probe that meets anything they look for.
struct Below {
  const Instance* solid = nullptr;
  const Instance* liquid = nullptr;
};

// Moves the piece's own shape down a cell at a time from its own place until it meets a
// solid piece (or, with `liquids`, a liquid surface), or leaves the room.
Below scan_below(const Instance& piece, bool liquids) {
  const Room& room = piece.room();
  const TypeId solid = type_id<obj_solid_link>();
  const TypeId liquid = type_id<obj_water_link>();
  for (double py = piece.y; py <= room.height() - 1; py += kCell) {
    Below b;
    b.solid = room.instance_place(piece, piece.x, py, solid);
    if (liquids) b.liquid = room.instance_place(piece, piece.x, py, liquid);
    if (b.solid || b.liquid) return b;
  }
  return {};
}

// The pieces that show a blob frame; the blocks show one picture in every cell.
bool takes_blob_frame(const Instance& piece) {
  return piece.is_a<obj_solid_1_link>() || piece.is_a<obj_solid_2_link>() || piece.is_a<obj_solid_4_link>();
}

// Solid fill laid in a column (covering the middles of its cells from `first` to `last`)
// joins the ground beside it into one mass with it. The column the world comes from is
// laid after its neighbours have chosen their frames, so the pieces that touch the new fill
// choose theirs again.
void reframe_beside_fill(Room& room, double left, double first, double last) {
  const double middle = left + kCell / 2;
  // Pieces stand on the grid of cell middles, so half a cell of slack only ever takes in
  // the three columns and the rows from one above the fill to one below it.
  const double reach = kCell + kCell / 2;
  room.each<obj_tile_link>([&](obj_tile_link& p) {
    if (!takes_blob_frame(p)) return;
    if (std::abs(p.x - middle) >= reach) return;
    if (p.y <= first - reach || p.y >= last + reach) return;
    p.image_index = auto_tile(p);
  });
}

bool more_than_one_of_its_type(const Instance& piece) {
  return piece.room().count(piece.type()) > 1;
}

struct ForeFill {
  TypeId type;
  std::string_view sheet;
  int depth;
  bool textured;
};

const ForeFill* fore_fill_of(const Instance& piece) {
  static const std::array<ForeFill, 7> kFills = {{
      {type_id<obj_dirt>(), tile_sheets::kDirtSolid, kSolidFillDepth, true},
      {type_id<obj_dirt_5>(), tile_sheets::kDirtSolid, kSolidFillDepth, true},
      {type_id<obj_stone>(), tile_sheets::kStoneSolid, kSolidFillDepth, true},
      {type_id<obj_water>(), tile_sheets::kWater, kLiquidDepth, false},
      {type_id<obj_water2>(), tile_sheets::kWater, kLiquidDepth, false},
      {type_id<obj_lava>(), tile_sheets::kLava, kLiquidDepth, false},
      {type_id<obj_lava2>(), tile_sheets::kLava, kLiquidDepth, false},
  }};
  for (const ForeFill& f : kFills) {
    if (piece.is_a(f.type)) return &f;
  }
  return nullptr;
}

struct BlockFill {
  TypeId type;
  std::string_view back;
  std::string_view solid;
};

// A block without sheets of its own backs and fills with the plain ground sheets, in their
// normal forms whatever the theme.
constexpr BlockFill kPlainBlockFill = {engine::kNoType, tile_sheets::kDirtBack, tile_sheets::kStoneSolid};

const BlockFill* block_fill_of(const Instance& piece) {
  static const std::array<BlockFill, 3> kFills = {{
      {type_id<obj_block>(), tile_sheets::kBlockBack, tile_sheets::kBlockSolid},
      {type_id<obj_block_2>(), tile_sheets::kBlock2Back, tile_sheets::kBlock2Solid},
      {type_id<obj_block_3>(), tile_sheets::kBlock3Back, tile_sheets::kBlock3Solid},
  }};
  for (const BlockFill& f : kFills) {
    if (piece.is_a(f.type)) return &f;
  }
  return nullptr;
}

}  // namespace

const engine::Sprite* fill_sheet(const Room& room, std::string_view name, bool spooky_form) {
  if (spooky_form) {
    if (const engine::Sprite* s =
            room.assets().sprite(std::string(name) + std::string(terrain_art::kSpookySuffix))) {
      return s;
    }
  }
  return room.assets().sprite(name);
}

engine::TileId lay_tile(Room& room, const engine::Sprite& sheet, int left, int top, double x, double y,
                        int depth) {
  engine::TileId id = room.tiles().add(sheet, left, top, kTileSource, kTileSource, x, y, depth);
  room.tiles().set_scale(id, kTileScale, kTileScale);
  return id;
}

int auto_tile(const Instance& piece) {
  const Room& room = piece.room();
  const TypeId solid = type_id<obj_solid_link>();
  // Every terrain sprite is one cell wide.
  const double d = kCell;
  // A neighbour is solid where a solid piece stands or its column's solid fill covers the
  // middle of the cell: a top, the fill below it and the ground beside them are one mass,
  // and only faces toward open space (sky, back fill, liquid) show an edge.
  auto at = [&](double dx, double dy) {
    return room.place_meeting(piece, piece.x + dx, piece.y + dy, solid) ||
           room.tiles().find(kSolidFillDepth, piece.x + dx, piece.y + dy) != engine::kNoTile;
  };
  engine::blob::Neighbours n;
  n.up = at(0, -d);
  n.up_right = at(d, -d);
  n.right = at(d, 0);
  n.down_right = at(d, d);
  n.down = at(0, d);
  n.down_left = at(-d, d);
  n.left = at(-d, 0);
  n.up_left = at(-d, -d);
  // The room's outside is solid, so the course never shows an edge at the room's border.
  if (piece.x - d < 0) n.left = n.up_left = n.down_left = true;
  if (piece.x + d > room.width()) n.right = n.up_right = n.down_right = true;
  if (piece.y - d < 0) n.up = n.up_right = n.up_left = true;
  if (piece.y + d > room.height()) n.down = n.down_right = n.down_left = true;
  return engine::blob::frame_for(n);
}

void tile_fore(Instance& piece) {
  const ForeFill* fill = fore_fill_of(piece);
  if (!fill || !more_than_one_of_its_type(piece)) return;
  Room& room = piece.room();
  const engine::Sprite* sheet = fill_sheet(room, fill->sheet, spooky(piece));
  if (!sheet) return;
  engine::TileLayers& tiles = room.tiles();
  const double left = piece.x - kCell / 2;
  const bool liquid = fill->depth == kLiquidDepth;
  double first = 0, last = 0;
  bool laid = false;
  // A tile laid from a cell's middle covers that middle.
  auto lay = [&](double ty) {
    int sx = fill->textured ? texture_offset(room) : 0;
    int sy = fill->textured ? texture_offset(room) : 0;
    lay_tile(room, *sheet, sx, sy, left, ty, fill->depth);
    if (!laid) first = ty;
    last = ty;
    laid = true;
  };
  Below below = scan_below(piece, false);
  if (below.solid) {
    for (double i = 0; i < below.solid->y - piece.y; i += kCell) {
      if (tiles.find(fill->depth, left, piece.y + i) == engine::kNoTile) lay(piece.y + i);
    }
  } else {
    // Down to the room's bottom; a pool body there gives way to solid fill laid before it.
    for (double i = 0; i < room.height() - piece.y; i += kCell) {
      double ty = piece.y + i;
      if (tiles.find(fill->depth, left, ty) != engine::kNoTile) continue;
      if (liquid && tiles.find(kSolidFillDepth, left, ty) != engine::kNoTile) continue;
      lay(ty);
    }
  }
  if (laid && !liquid) reframe_beside_fill(room, left, first, last);
}

void tile_back(Instance& piece) {
  std::string_view name;
  if (piece.is_a<obj_dirt_3>()) {
    name = tile_sheets::kDirtBack;
  } else if (piece.is_a<obj_stone_3>()) {
    name = tile_sheets::kStoneBack;
  } else {
    return;
  }
  if (!more_than_one_of_its_type(piece)) return;
  Room& room = piece.room();
  const engine::Sprite* sheet = fill_sheet(room, name, spooky(piece));
  if (!sheet) return;
  Below below = scan_below(piece, true);
  double end = below.solid ? below.solid->y : below.liquid ? below.liquid->y : room.height();
  const double left = piece.x - kCell / 2;
  for (double i = 0; i < end - piece.y; i += kCell) {
    double ty = piece.y + i;
    if (room.tiles().find(kBackFillDepth, left, ty) != engine::kNoTile) continue;
    int sx = texture_offset(room);
    int sy = texture_offset(room);
    lay_tile(room, *sheet, sx, sy, left, ty, kBackFillDepth);
  }
}

void background_tile(Instance& piece) {
  const BlockFill* own = block_fill_of(piece);
  const BlockFill& fill = own ? *own : kPlainBlockFill;
  const bool spooky_form = own && spooky(piece);
  Room& room = piece.room();
  const double left = piece.x - kCell / 2;
  Below below = scan_below(piece, false);
  if (below.solid) {
    const engine::Sprite* back = fill_sheet(room, fill.back, spooky_form);
    if (!back) return;
    for (double i = 0; i < below.solid->y - piece.y; i += kCell) {
      lay_tile(room, *back, 0, 0, left, piece.y + i, kBackFillDepth);
    }
    return;
  }
  const engine::Sprite* solid = fill_sheet(room, fill.solid, spooky_form);
  if (!solid) return;
  // These tiles sit on the cells: each covers the middle of the cell it fills.
  bool laid = false;
  double last = 0;
  for (double i = kBlockFillDrop; i < room.height() - piece.y; i += kCell) {
    lay_tile(room, *solid, 0, 0, left, piece.y + i, kSolidFillDepth);
    last = piece.y + i + kBlockFillDrop;
    laid = true;
  }
  if (laid) reframe_beside_fill(room, left, piece.y + kCell, last);
}

}  // namespace runner
