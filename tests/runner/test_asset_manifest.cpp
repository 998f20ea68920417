// Every sprite and sound the game can look up is in the asset library.
#include <gtest/gtest.h>

#include "assets/game_assets.h"
#include "runner/asset_manifest.h"

TEST(AssetManifest, EveryNameTheGameLooksUpExists) {
  const engine::Assets& assets = zh_assets::game_assets();
  for (const auto& name : runner::required_sprites())
    EXPECT_NE(assets.sprite(name), nullptr) << "sprite " << name;
  for (const auto& name : runner::required_sounds())
    EXPECT_NE(assets.sound(name), nullptr) << "sound " << name;
}
