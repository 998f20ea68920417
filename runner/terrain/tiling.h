#pragma once
// How terrain pieces dress themselves: the blob frame chosen from the eight neighbours, and
// the three fills laid below a piece on the tile layers (back fill 100, solid fill 90,
// liquid 80). Each works on the calling piece's position, type and theme copy.

#include <string_view>

#include "engine/core/instance.h"
#include "engine/core/room.h"

namespace runner {

inline constexpr int kBackFillDepth = 100;
inline constexpr int kSolidFillDepth = 90;
inline constexpr int kLiquidDepth = 80;
// A fill tile: an 8 x 8 source area drawn at scale 4.
inline constexpr int kTileSource = 8;
inline constexpr double kTileScale = 4;
inline constexpr double kCell = 32;
// Frames from a piece's creation to its tiling: by then the streamer (a column every four
// frames) has placed the neighbouring column on the side the world comes from.
inline constexpr int kTileDelay = 5;

// The blob frame (0 to 46) for the calling piece; outside the room counts as solid.
int auto_tile(const engine::Instance& piece);
// The solid or liquid fill below the calling piece.
void tile_fore(engine::Instance& piece);
// The back fill below the calling piece.
void tile_back(engine::Instance& piece);
// The block fill below the calling piece.
void background_tile(engine::Instance& piece);

// A fill sheet by name, in its spooky form when asked and the library has one.
const engine::Sprite* fill_sheet(const engine::Room& room, std::string_view name, bool spooky);
// One fill tile: the 8 x 8 source area at (left, top) of the sheet, its top-left corner at
// (x, y), drawn at the pieces' scale.
engine::TileId lay_tile(engine::Room& room, const engine::Sprite& sheet, int left, int top, double x,
                        double y, int depth);

// Registers every terrain type (classes, families and pieces).
void register_terrain_types();

}  // namespace runner
