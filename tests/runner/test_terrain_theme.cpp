// The themed pieces: they copy the controller's theme flags from their fourth end step on
// and switch to their spooky or festive sprites.
#include <gtest/gtest.h>

#include <string>

#include "runner/terrain/kind_block_b_inset_47.h"
#include "runner/terrain/kind_platform.h"
#include "runner/terrain/obj_dirt.h"
#include "runner/terrain/obj_dirt_2.h"
#include "runner/terrain/obj_dirt_4.h"
#include "runner/terrain/obj_lava.h"
#include "runner/terrain/obj_stone.h"
#include "runner/terrain/tiling.h"
#include "tests/runner/test_terrain_fixture.h"

namespace {

using namespace runner;
using terrain_test::row_y;
using terrain_test::TerrainRoom;

// A piece without a sprite gives an empty name, so a comparison fails with readable output instead
// of dereferencing null.
std::string shown(const engine::Instance& piece) {
  return piece.sprite_index ? piece.sprite_index->name : "";
}

TEST(TerrainTheme, APieceMadeDuringTheSpookyThemeSwitchesAtItsFourthEndStep) {
  TerrainRoom t;
  t.game().effects.spook = true;
  obj_dirt_2& piece = t.make<obj_dirt_2>(320, row_y(10));
  // The look of obj_dirt_2 is drawn at random from four, so the test reads the name it got and
  // builds the themed name by adding a suffix.
  const std::string own = shown(piece);
  for (int frame = 1; frame <= 3; ++frame) {
    t.frames(1);
    EXPECT_EQ(shown(piece), own) << "frame " << frame;
    EXPECT_FALSE(piece.spook) << "frame " << frame;
  }
  t.frames(1);
  EXPECT_EQ(shown(piece), own + "_spooky");
  EXPECT_TRUE(piece.spook);
  // After the switch s_i holds the sprite the piece had before, so its own look is still known
  // while the themed one is shown.
  ASSERT_NE(piece.s_i, nullptr);
  EXPECT_EQ(piece.s_i->name, own);
}

TEST(TerrainTheme, FillsLaidAfterTheSwitchUseTheSpookySheets) {
  TerrainRoom t;
  t.game().effects.spook = true;
  t.make<obj_dirt>(320, row_y(17));
  // A second dirt top is needed because a piece that is alone of its type lays no fill.
  t.make<obj_dirt>(800, row_y(17));
  t.make<obj_stone>(320, row_y(21));
  // The piece picks the sheet by its own copy of the flag, which is set at the fourth end step.
  // The test therefore relies on kTileDelay being no shorter than that; with an earlier alarm the
  // plain sheet would be laid.
  t.frames(kTileDelay);
  EXPECT_EQ(t.sheet_at(kSolidFillDepth, 304, row_y(17)), "tiles_dirt_solid_spooky");
}

TEST(TerrainTheme, TheThemeFollowsTheControllerBothWays) {
  TerrainRoom t;
  obj_dirt_2& piece = t.make<obj_dirt_2>(320, row_y(10));
  // These four frames use up the initial wait with no theme on, so every later change of a flag
  // has to show after a single frame.
  t.frames(4);
  const std::string own = shown(piece);
  t.game().effects.spook = true;
  t.frames(1);
  EXPECT_EQ(shown(piece), own + "_spooky");
  // Each theme is turned off before the other is turned on, so the piece must return to its own
  // sprite in between and never has both flags set.
  t.game().effects.spook = false;
  t.frames(1);
  EXPECT_EQ(shown(piece), own);
  t.game().effects.chis = true;
  t.frames(1);
  EXPECT_EQ(shown(piece), own + "_chis");
  EXPECT_TRUE(piece.chis);
  t.game().effects.chis = false;
  t.frames(1);
  EXPECT_EQ(shown(piece), own);
}

TEST(TerrainTheme, FestiveFormsOnlyForTheirSprites) {
  TerrainRoom t;
  obj_dirt_4& wet = t.make<obj_dirt_4>(320, row_y(10));
  kind_platform& platform = t.make<kind_platform>(640, row_y(10));
  obj_stone& stone = t.make<obj_stone>(960, row_y(10));
  // Three frames here and one after the flag is set make the fourth end step, the first at which
  // the pieces look at the theme.
  t.frames(3);
  const std::string wet_own = shown(wet);
  const std::string stone_own = shown(stone);
  t.game().effects.chis = true;
  t.frames(1);
  EXPECT_EQ(shown(wet), wet_own);
  // The flag is copied even though the wet sprite has no festive form, so chis tells which theme
  // is on, not which sprite is shown.
  EXPECT_TRUE(wet.chis);
  EXPECT_EQ(shown(platform), "s_platform_chis");
  EXPECT_EQ(shown(stone), stone_own + "_chis");
}

TEST(TerrainTheme, LiquidsTakeTheirSpookyForm) {
  TerrainRoom t;
  obj_lava& lava = t.make<obj_lava>(320, row_y(10));
  // The flag is on before any frame has run, so four frames reach the first end step that acts on
  // it.
  t.game().effects.spook = true;
  t.frames(4);
  EXPECT_EQ(shown(lava), "s_lava_surface_spooky");
}

TEST(TerrainTheme, TheInsetIsExemptFromBothThemes) {
  TerrainRoom t;
  kind_block_b_inset_47& inset = t.make<kind_block_b_inset_47>(320, row_y(10));
  t.frames(3);
  t.game().effects.spook = true;
  t.frames(1);
  EXPECT_EQ(shown(inset), "s_block_inset");
  // The exemption covers the sprite only: the inset still copies the flag, and code that reads
  // spook from a piece sees it set.
  EXPECT_TRUE(inset.spook);
  t.game().effects.spook = false;
  t.game().effects.chis = true;
  t.frames(1);
  EXPECT_EQ(shown(inset), "s_block_inset");
}

TEST(TerrainTheme, APieceKeepsItsSpriteWhenNoThemedFormExists) {
  TerrainRoom t;
  obj_dirt_2& piece = t.make<obj_dirt_2>(320, row_y(10));
  // The sprite is replaced by hand before the fourth end step, so the switch starts from a sprite
  // with neither a spooky nor a festive form. The flags still change, but the piece must not end
  // up with a null sprite.
  piece.sprite_index = t.room().assets().sprite("s_dot");
  ASSERT_NE(piece.sprite_index, nullptr);
  t.frames(3);
  t.game().effects.spook = true;
  t.frames(1);
  EXPECT_EQ(shown(piece), "s_dot");
  EXPECT_TRUE(piece.spook);
  t.game().effects.spook = false;
  t.game().effects.chis = true;
  t.frames(1);
  EXPECT_EQ(shown(piece), "s_dot");
}

TEST(TerrainTheme, NoControllerNoSwitch) {
  TerrainRoom t;
  obj_dirt_2& piece = t.make<obj_dirt_2>(320, row_y(10));
  const std::string own = shown(piece);
  // The flag has to be set before the controller is destroyed, since t.game() refers to that
  // instance. Six frames go past the fourth end step, so a piece that still found the flag would
  // have switched by then.
  t.game().effects.spook = true;
  t.room().destroy(t.game());
  t.frames(6);
  EXPECT_EQ(shown(piece), own);
  EXPECT_FALSE(piece.spook);
}

}  // namespace
