// The themed pieces: they copy the controller's theme flags from their fourth end step on
// and switch to their spooky or festive sprites.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "runner/terrain/kind_block_b_inset_47.h"
#include "runner/terrain/kind_platform.h"
#include "runner/terrain/obj_dirt.h"
#include "runner/terrain/obj_dirt_2.h"
#include "runner/terrain/obj_dirt_4.h"
#include "runner/terrain/obj_lava.h"
#include "runner/terrain/obj_stone.h"
#include "runner/terrain/tiling.h"
#include "runner/world/obj_link_change.h"
#include "tests/runner/terrain_room.h"

namespace {

using namespace runner;
using terrain_test::row_y;
using terrain_test::TerrainRoom;

std::string shown(const engine::Instance& piece) {
  return piece.sprite_index ? piece.sprite_index->name : "";
}

TEST(TerrainTheme, APieceMadeDuringTheSpookyThemeSwitchesAtItsFourthEndStep) {
  TerrainRoom t;
  t.game().effects.spook = true;
  obj_dirt_2& piece = t.make<obj_dirt_2>(320, row_y(10));
  const std::string own = shown(piece);
  for (int frame = 1; frame <= 3; ++frame) {
    t.frames(1);
    EXPECT_EQ(shown(piece), own) << "frame " << frame;
    EXPECT_FALSE(piece.spook) << "frame " << frame;
  }
  t.frames(1);
  EXPECT_EQ(shown(piece), own + "_spooky");
  EXPECT_TRUE(piece.spook);
  ASSERT_NE(piece.s_i, nullptr);
  EXPECT_EQ(piece.s_i->name, own);
}

TEST(TerrainTheme, FillsLaidAfterTheSwitchUseTheSpookySheets) {
  TerrainRoom t;
  t.game().effects.spook = true;
  t.make<obj_dirt>(320, row_y(17));
  t.make<obj_dirt>(800, row_y(17));
  t.make<obj_stone>(320, row_y(21));
  t.frames(kTileDelay);
  EXPECT_EQ(t.sheet_at(kSolidFillDepth, 304, row_y(17)), "tiles_dirt_solid_spooky");
}

TEST(TerrainTheme, TheThemeFollowsTheControllerBothWays) {
  TerrainRoom t;
  obj_dirt_2& piece = t.make<obj_dirt_2>(320, row_y(10));
  t.frames(4);
  const std::string own = shown(piece);
  t.game().effects.spook = true;
  t.frames(1);
  EXPECT_EQ(shown(piece), own + "_spooky");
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

// What a piece shows once a theme is on: its own sprite, its own sprite's themed form, or a
// sprite of its own for the theme.
struct ThemedForm {
  enum Kind { own, own_themed, named } kind;
  std::string name = "";
};
struct ThemeCase {
  std::string_view object;
  ThemedForm spooky;
  ThemedForm festive;
};
const ThemeCase kThemeCases[] = {
    {"obj_dirt_2", {ThemedForm::own_themed}, {ThemedForm::own_themed}},
    {"obj_stone", {ThemedForm::own_themed}, {ThemedForm::own_themed}},
    // The wet cap has no festive form.
    {"obj_dirt_4", {ThemedForm::own_themed}, {ThemedForm::own}},
    {"kind_platform", {ThemedForm::own_themed}, {ThemedForm::named, "s_platform_chis"}},
    {"obj_lava", {ThemedForm::named, "s_lava_surface_spooky"}, {ThemedForm::own}},
    // The inset keeps its look under both themes.
    {"kind_block_b_inset_47", {ThemedForm::own}, {ThemedForm::own}},
};

std::string expected(const ThemedForm& form, const std::string& own, std::string_view suffix) {
  switch (form.kind) {
    case ThemedForm::own:
      return own;
    case ThemedForm::own_themed:
      return own + std::string(suffix);
    case ThemedForm::named:
      break;
  }
  return form.name;
}

TEST(TerrainTheme, EachPieceShowsItsFormOfEachTheme) {
  for (const ThemeCase& c : kThemeCases) {
    for (const bool spooky : {true, false}) {
      SCOPED_TRACE(std::string(c.object) + (spooky ? " spooky" : " festive"));
      TerrainRoom t;
      const auto type = engine::TypeRegistry::get().find(c.object);
      ASSERT_TRUE(type);
      auto* piece = dynamic_cast<obj_link_change*>(t.room().create(*type, 320, row_y(10)));
      ASSERT_NE(piece, nullptr);
      t.frames(3);
      const std::string own = shown(*piece);
      (spooky ? t.game().effects.spook : t.game().effects.chis) = true;
      t.frames(1);
      EXPECT_EQ(shown(*piece),
                spooky ? expected(c.spooky, own, "_spooky") : expected(c.festive, own, "_chis"));
      // The flag is copied even where the look stays.
      EXPECT_TRUE(spooky ? piece->spook : piece->chis);
    }
  }
}

TEST(TerrainTheme, APieceKeepsItsSpriteWhenNoThemedFormExists) {
  TerrainRoom t;
  obj_dirt_2& piece = t.make<obj_dirt_2>(320, row_y(10));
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
  t.game().effects.spook = true;
  t.room().destroy(t.game());
  t.frames(6);
  EXPECT_EQ(shown(piece), own);
  EXPECT_FALSE(piece.spook);
}

}  // namespace
