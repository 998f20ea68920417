#pragma once
#include <vector>

#include "engine/assets/assets.h"

namespace zh_assets {

// The text assets as the build embedded them.
const std::vector<engine::AssetSource>& embedded_sources();
// The game's asset library, parsed on first use and shared by every room of the process.
// Throws engine::AssetError naming the file and line of a malformed asset.
const engine::Assets& game_assets();

}  // namespace zh_assets
