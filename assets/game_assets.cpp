/*
 * Parses the embedded texts once, on the first call, and keeps that one library.
 */
#include "assets/game_assets.h"

namespace zh_assets {

const engine::Assets& game_assets() {
  static const engine::Assets assets = engine::Assets::parse(embedded_sources());
  return assets;
}

}  // namespace zh_assets
