/*
 * Puts sprites on terrain pieces by name and lists the sprite names the terrain uses. Both setters
 * draw on the room's assets, and choose_sprite hands its pick to set_sprite.
 */
#include "runner/terrain/terrain_art.h"

#include <algorithm>

#include "engine/core/room.h"
#include "runner/terrain/tile_sheets.h"

namespace runner::terrain_art {

bool is_festive(std::string_view sprite_name) {
  return std::find(kFestive.begin(), kFestive.end(), sprite_name) != kFestive.end();
}

void set_sprite(engine::Instance& piece, std::string_view name) {
  // An unknown name leaves the piece with the sprite it had.
  if (const engine::Sprite* s = piece.room().assets().sprite(name)) piece.sprite_index = s;
}

void choose_sprite(engine::Instance& piece, std::span<const std::string_view> names) {
  if (names.empty()) return;
  int last = static_cast<int>(names.size()) - 1;
  // Each entry is equally likely, so a name listed twice among five comes up two times in five.
  set_sprite(piece, names[static_cast<std::size_t>(piece.room().rng().irandom(last))]);
}

std::vector<std::string> sprite_names() {
  std::vector<std::string> themed;
  for (auto set : {kDryDirt, kWetDirt, kStone}) themed.insert(themed.end(), set.begin(), set.end());
  for (std::string_view own : {kDirtUnder, kDirtStrip, kStoneUnder, kBlockWall, kPlatform, kBlock, kBlock2,
                               kBlock3, kWaterSurface, kLavaSurface}) {
    themed.emplace_back(own);
  }
  for (std::string_view sheet : tile_sheets::kAll) themed.emplace_back(sheet);

  std::vector<std::string> out;
  for (const std::string& name : themed) {
    out.push_back(name);
    // Themed names go in twice, plain and with the spooky suffix. Festive names are added below
    // only with their suffix, and the inset and the two masks only plain.
    out.push_back(name + std::string(kSpookySuffix));
  }
  for (std::string_view name : kFestive) out.push_back(std::string(name) + std::string(kFestiveSuffix));
  out.emplace_back(kBlockInset);
  out.emplace_back(kTileMask);
  out.emplace_back(kWaterMask);
  return out;
}

}  // namespace runner::terrain_art
