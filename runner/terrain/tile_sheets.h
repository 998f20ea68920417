#pragma once
// The fill tile sheets. Each comes in a normal and a "_spooky" form; a fill takes the
// spooky form when the piece that lays it has its spooky copy set.

#include <array>
#include <string_view>

namespace runner::tile_sheets {

inline constexpr std::string_view kDirtBack = "tiles_dirt_back";
inline constexpr std::string_view kStoneBack = "tiles_stone_back";
inline constexpr std::string_view kDirtSolid = "tiles_dirt_solid";
inline constexpr std::string_view kStoneSolid = "tiles_stone_solid";
inline constexpr std::string_view kBlockBack = "tiles_block_back";
inline constexpr std::string_view kBlockSolid = "tiles_block_solid";
inline constexpr std::string_view kBlock2Back = "tiles_block_2_back";
inline constexpr std::string_view kBlock2Solid = "tiles_block_2_solid";
inline constexpr std::string_view kBlock3Back = "tiles_block_3_back";
inline constexpr std::string_view kBlock3Solid = "tiles_block_3_solid";
inline constexpr std::string_view kWater = "tiles_water";
inline constexpr std::string_view kLava = "tiles_lava";

inline constexpr std::array<std::string_view, 12> kAll = {
    kDirtBack,   kStoneBack,   kDirtSolid,  kStoneSolid,  kBlockBack, kBlockSolid,
    kBlock2Back, kBlock2Solid, kBlock3Back, kBlock3Solid, kWater,     kLava};

}  // namespace runner::tile_sheets
