// The terrain's art as the code relies on it: every name it looks up exists, blob sets have
// the 47 frames of the blob layout, themed forms match their base, masks do their job.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assets/game_assets.h"
#include "runner/terrain/terrain_art.h"
#include "runner/terrain/tile_sheets.h"

namespace {

// A name the assets lack comes back as null, so callers check the pointer before reading through
// it.
const engine::Sprite* art(const std::string& name) {
  return zh_assets::game_assets().sprite(name);
}

// Gathers the base names only, as owned strings, so that the caller can append the theme suffix to
// each.
std::vector<std::string> blob_sets() {
  std::vector<std::string> out;
  for (auto set :
       {runner::terrain_art::kDryDirt, runner::terrain_art::kWetDirt, runner::terrain_art::kStone}) {
    out.insert(out.end(), set.begin(), set.end());
  }
  for (std::string_view own :
       {runner::terrain_art::kDirtUnder, runner::terrain_art::kDirtStrip, runner::terrain_art::kStoneUnder,
        runner::terrain_art::kBlockWall, runner::terrain_art::kPlatform}) {
    out.emplace_back(own);
  }
  return out;
}

TEST(TerrainArt, EveryNameTheTerrainLooksUpExists) {
  // EXPECT and not ASSERT, so one run reports every missing name and not just the first.
  for (const std::string& name : runner::terrain_art::sprite_names()) EXPECT_NE(art(name), nullptr) << name;
  for (const char* name : {"s_dot", "s_shadow", "s_fork", "s_nofi"}) EXPECT_NE(art(name), nullptr) << name;
}

// A blob set draws a cell by which of its eight neighbours are solid, a corner counting only when
// both sides next to it are solid; that leaves 47 different cases, one frame each. The origin at
// 4, 4 is the middle of the 8 x 8 cell.
TEST(TerrainArt, BlobSetsHaveTheWholeLayoutAtTheCellsCentre) {
  for (const std::string& base : blob_sets()) {
    for (const std::string& name : {base, base + "_spooky"}) {
      const engine::Sprite* s = art(name);
      ASSERT_NE(s, nullptr) << name;
      EXPECT_EQ(s->frame_count(), 47) << name;
      EXPECT_EQ(s->width, 8) << name;
      EXPECT_EQ(s->height, 8) << name;
      EXPECT_EQ(s->xorigin, 4) << name;
      EXPECT_EQ(s->yorigin, 4) << name;
    }
  }
}

TEST(TerrainArt, ThemedFormsMatchTheirBase) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string& name : runner::terrain_art::sprite_names()) {
    for (std::string_view suffix :
         {runner::terrain_art::kSpookySuffix, runner::terrain_art::kFestiveSuffix}) {
      // The name must be longer than the suffix, so a name that is nothing but a suffix cannot
      // make a pair with an empty base. A 15-character name ending in a 7-character suffix gives
      // its first 8 characters as the base.
      if (name.size() > suffix.size() && name.ends_with(suffix)) {
        pairs.emplace_back(name.substr(0, name.size() - suffix.size()), name);
      }
    }
  }
  // With no pairs the loop below would pass without having compared anything.
  ASSERT_FALSE(pairs.empty());
  for (const auto& [base, themed] : pairs) {
    const engine::Sprite* a = art(base);
    const engine::Sprite* b = art(themed);
    ASSERT_TRUE(a && b) << themed;
    // Size, frame count and origin must all agree, so that a frame number or position worked out
    // for the base also holds for the themed form.
    EXPECT_EQ(a->width, b->width) << themed;
    EXPECT_EQ(a->height, b->height) << themed;
    EXPECT_EQ(a->frame_count(), b->frame_count()) << themed;
    EXPECT_EQ(a->xorigin, b->xorigin) << themed;
    EXPECT_EQ(a->yorigin, b->yorigin) << themed;
  }
}

TEST(TerrainArt, TheFestiveFormChangesSomethingInEveryFrameWithAnOpenTop) {
  // Two frames stand for the two cases: one with an open top, which must differ from the base, and
  // one closed all round, which must stay identical to it pixel for pixel.
  for (std::string_view base : runner::terrain_art::kFestive) {
    const engine::Sprite* a = art(std::string(base));
    const engine::Sprite* b = art(std::string(base) + "_chis");
    ASSERT_TRUE(a && b) << base;
    // Frame 3 (only the left side solid) is open above; frame 43 is closed all round.
    EXPECT_NE(a->frames[3].pixels, b->frames[3].pixels) << base;
    EXPECT_EQ(a->frames[43].pixels, b->frames[43].pixels) << base;
  }
}

TEST(TerrainArt, TileSheetsLeaveRoomForTheTexturedOffsets) {
  for (std::string_view sheet : runner::tile_sheets::kAll) {
    for (const std::string& name : {std::string(sheet), std::string(sheet) + "_spooky"}) {
      const engine::Sprite* s = art(name);
      ASSERT_NE(s, nullptr) << name;
      // An 8-pixel window cut at offset 4 covers pixels 4 to 11, so a sheet needs at least 12
      // pixels on each axis.
      EXPECT_GE(s->width, 12) << name;
      EXPECT_GE(s->height, 12) << name;
    }
  }
}

// The colour most pixels of a picture have.
std::uint32_t ground_colour(const engine::Image& img) {
  std::map<std::uint32_t, int> n;
  for (std::uint32_t p : img.pixels) ++n[p];
  // On a tie the lowest colour value wins, as the map is sorted by colour and max_element keeps
  // the first maximum. The image must have at least one pixel, or this would read through end().
  return std::max_element(n.begin(), n.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

TEST(TerrainArt, TexturedSheetsJoinAtEveryOffset) {
  // Textured fills cut their 8 x 8 windows at 0 or 4 on each axis, at random: no speck may
  // straddle the lines the windows are cut along, or a tile would show half of it.
  for (std::string_view sheet : {runner::tile_sheets::kDirtSolid, runner::tile_sheets::kStoneSolid,
                                 runner::tile_sheets::kDirtBack, runner::tile_sheets::kStoneBack}) {
    for (const std::string& name : {std::string(sheet), std::string(sheet) + "_spooky"}) {
      const engine::Sprite* s = art(name);
      ASSERT_NE(s, nullptr) << name;
      const engine::Image& img = s->frames.front();
      // Checked before any pixel is read: the loops below go up to index 11 on both axes.
      ASSERT_GE(img.width, 12);
      ASSERT_GE(img.height, 12);
      const std::uint32_t ground = ground_colour(img);
      for (int i = 0; i < 12; ++i) {
        // Windows at 0 and 4 cover pixels 0 to 7 and 4 to 11, so the edges that fall inside the 12
        // pixels lie between 3 and 4 and between 7 and 8.
        for (int cut : {4, 8}) {
          // Only a pair with both pixels off the ground colour fails. A speck ending at pixel 3
          // beside ground at pixel 4 is whole in either window; one covering 3 and 4 would be cut
          // in half.
          EXPECT_FALSE(img.at(cut - 1, i) != ground && img.at(cut, i) != ground)
              << name << ": a speck crosses column " << cut << " in row " << i;
          EXPECT_FALSE(img.at(i, cut - 1) != ground && img.at(i, cut) != ground)
              << name << ": a speck crosses row " << cut << " in column " << i;
        }
      }
    }
  }
}

TEST(TerrainArt, MasksDoTheirJob) {
  const engine::Sprite* tile = art("s_tile");
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->width, 8);
  EXPECT_EQ(tile->height, 8);
  EXPECT_EQ(tile->xorigin, 4);
  EXPECT_EQ(tile->yorigin, 4);
  EXPECT_EQ(tile->mask.left, 0);
  EXPECT_EQ(tile->mask.top, 0);
  // Right and bottom are exclusive: 0 to 8 covers all eight pixels of the tile.
  EXPECT_EQ(tile->mask.right, 8);
  EXPECT_EQ(tile->mask.bottom, 8);

  // The liquid's body: the full width, from under the ripples to the cell's bottom, over
  // the origin.
  const engine::Sprite* water = art("s_water");
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water->xorigin, 4);
  EXPECT_EQ(water->yorigin, 4);
  EXPECT_EQ(water->mask.left, 0);
  EXPECT_EQ(water->mask.right, 8);
  // Together with the next check this puts the mask's top between 1 and 4: below the sprite's
  // first row, yet high enough to take in the origin's row.
  EXPECT_GT(water->mask.top, 0);
  EXPECT_LE(water->mask.top, water->yorigin);
  EXPECT_EQ(water->mask.bottom, 8);

  // The dot: a small square about the origin.
  const engine::Sprite* dot = art("s_dot");
  ASSERT_NE(dot, nullptr);
  // The left edge is inclusive and the right one exclusive, so these pairs say that the origin's
  // own pixel lies inside the mask. With the limit of 2 below, the square can only be 1 or 2
  // pixels wide.
  EXPECT_LE(dot->mask.left, dot->xorigin);
  EXPECT_GT(dot->mask.right, dot->xorigin);
  EXPECT_LE(dot->mask.top, dot->yorigin);
  EXPECT_GT(dot->mask.bottom, dot->yorigin);
  EXPECT_LE(dot->mask.right - dot->mask.left, 2);
  EXPECT_EQ(dot->mask.right - dot->mask.left, dot->mask.bottom - dot->mask.top);
}

TEST(TerrainArt, CompanionsHaveTheirFrames) {
  const engine::Sprite* puff = art("s_shadow");
  ASSERT_NE(puff, nullptr);
  EXPECT_GE(puff->frame_count(), 4);
  EXPECT_LE(puff->frame_count(), 6);
  const engine::Sprite* bubble = art("s_nofi");
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->frame_count(), 4);
  for (const char* name : {"s_water_surface", "s_lava_surface"}) {
    const engine::Sprite* s = art(name);
    // Stops at the first missing surface, since frame_count() is read through the pointer next.
    ASSERT_NE(s, nullptr) << name;
    EXPECT_GE(s->frame_count(), 2) << name;
  }
}

}  // namespace
