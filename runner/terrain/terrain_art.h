#pragma once
// The sprite names of the terrain: the blob sets the pieces draw from, their own sprites,
// the collision shapes and the themed forms the pieces switch to.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/instance.h"

namespace runner::terrain_art {

inline constexpr std::array<std::string_view, 4> kDryDirt = {"s_dirt_dry_1", "s_dirt_dry_2", "s_dirt_dry_3",
                                                             "s_dirt_dry_4"};
inline constexpr std::array<std::string_view, 4> kWetDirt = {"s_dirt_wet_1", "s_dirt_wet_2", "s_dirt_wet_3",
                                                             "s_dirt_wet_4"};
inline constexpr std::array<std::string_view, 4> kStone = {"s_stone_1", "s_stone_2", "s_stone_3",
                                                           "s_stone_4"};

// Own sprites of single pieces (the blob sets of the undersides, strip, wall and platform;
// one picture each for the blocks, which never take a blob frame).
inline constexpr std::string_view kDirtUnder = "s_dirt_under";
inline constexpr std::string_view kDirtStrip = "s_dirt_strip";
inline constexpr std::string_view kStoneUnder = "s_stone_under";
inline constexpr std::string_view kBlockWall = "s_block_wall";
inline constexpr std::string_view kPlatform = "s_platform";
inline constexpr std::string_view kBlock = "s_block";
inline constexpr std::string_view kBlock2 = "s_block_2";
inline constexpr std::string_view kBlock3 = "s_block_3";
inline constexpr std::string_view kBlockInset = "s_block_inset";
inline constexpr std::string_view kWaterSurface = "s_water_surface";
inline constexpr std::string_view kLavaSurface = "s_lava_surface";

// Collision shapes: the full cell of a solid piece, and the body of a liquid surface
// below its ripples.
inline constexpr std::string_view kTileMask = "s_tile";
inline constexpr std::string_view kWaterMask = "s_water";

inline constexpr std::string_view kSpookySuffix = "_spooky";
inline constexpr std::string_view kFestiveSuffix = "_chis";

// The festive look caps exposed tops with snow: the dry ground, the stone that forms the
// tunnel floors, and the platform strips. Wet dirt lies under the pools and the undersides
// face down, so they keep their look; the blocks show one picture per cell and a cap on
// every cell of a mass would stripe it. These are blob sets, so the snow lies only where a
// frame's top is open.
inline constexpr std::array<std::string_view, 9> kFestive = {"s_dirt_dry_1", "s_dirt_dry_2", "s_dirt_dry_3",
                                                             "s_dirt_dry_4", "s_stone_1",    "s_stone_2",
                                                             "s_stone_3",    "s_stone_4",    "s_platform"};

// The inset cell of the second block family looks the same in every theme, as its fills
// do (it has no tile sheets of its own and always uses the normal ones).
inline constexpr std::string_view kThemeExempt = kBlockInset;

bool is_festive(std::string_view sprite_name);

// Sets the piece's sprite by name (left as it is when the library has no such sprite).
void set_sprite(engine::Instance& piece, std::string_view name);
// Sets the piece's sprite to one of `names`, drawn from the gameplay generator; a name
// listed twice has double weight.
void choose_sprite(engine::Instance& piece, std::span<const std::string_view> names);

// Every sprite name the terrain code can look up, themed forms included.
std::vector<std::string> sprite_names();

}  // namespace runner::terrain_art
