// The art of the pickups and hazards: every name the code looks up exists, the animated
// pieces have the frames their behaviour counts on, every placed piece has its origin at
// its cell's centre with a shape over it, and the themed forms match their plain ones.
#include <gtest/gtest.h>

#include <string>

#include "assets/game_assets.h"
#include "runner/hazards/hazard_art.h"

namespace {

const engine::Sprite* art(const std::string& name) {
  return zh_assets::game_assets().sprite(name);
}

TEST(HazardArt, EveryNameTheCodeLooksUpExists) {
  for (const std::string& name : runner::hazard_art::sprite_names()) EXPECT_NE(art(name), nullptr) << name;
}

struct FramesCase {
  const char* name;
  int min, max;
};

TEST(HazardArt, AnimatedPiecesHaveTheirFrames) {
  const FramesCase cases[] = {{"s_popper", 3, 3},   {"s_jump_bad", 9, 9},   {"s_pop", 8, 16},
                              {"spr_tut", 2, 4},    {"s_coin", 2, 12},      {"s_cannon", 2, 8},
                              {"s_cannon_2", 2, 8}, {"s_explosion", 4, 12}, {"s_fish", 2, 8},
                              {"s_fire", 2, 8},     {"s_fire_1", 2, 8}};
  for (const FramesCase& c : cases) {
    const engine::Sprite* s = art(c.name);
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_GE(s->frame_count(), c.min) << c.name;
    EXPECT_LE(s->frame_count(), c.max) << c.name;
  }
  // Idle, the popper shows no flash.
  const engine::Sprite* flash = art("s_jump_bad");
  for (std::uint32_t px : flash->frames.front().pixels) EXPECT_EQ(px >> 24, 0u);
}

TEST(HazardArt, PlacedPiecesStandOnTheirCellsCentreWithAShapeOverIt) {
  for (const char* name : {"s_coin", "s_spike", "s_floater", "s_popper", "s_cannon", "s_cannon_2", "s_fish",
                           "s_fire", "s_fire_1", "s_reflect"}) {
    const engine::Sprite* s = art(name);
    ASSERT_NE(s, nullptr) << name;
    // The cell, in the sprite's pixels, is the 8 x 8 square about the origin.
    EXPECT_EQ(s->xorigin, 4) << name;
    EXPECT_GE(s->yorigin, 4) << name;
    EXPECT_EQ(s->width, 8) << name;
    EXPECT_LE(s->mask.left, s->xorigin) << name;
    EXPECT_GT(s->mask.right, s->xorigin) << name;
    EXPECT_LE(s->mask.top, s->yorigin) << name;
    EXPECT_GT(s->mask.bottom, s->yorigin) << name;
  }
  // The chip is drawn at half the scale: twice the pixels for the same cell.
  const engine::Sprite* chip = art("s_cornchip_spike");
  ASSERT_NE(chip, nullptr);
  EXPECT_EQ(chip->width, 16);
  EXPECT_EQ(chip->xorigin, 8);
  EXPECT_EQ(chip->yorigin, 8);
  // The cannons and the marker collide as their whole cell.
  for (const char* name : {"s_cannon", "s_cannon_2", "s_reflect"}) {
    const engine::Sprite* s = art(name);
    EXPECT_EQ(s->mask.right - s->mask.left, 8) << name;
    EXPECT_EQ(s->mask.bottom - s->mask.top, 8) << name;
    EXPECT_EQ(s->mask.top, s->yorigin - 4) << name;
  }
}

TEST(HazardArt, ThemedFormsMatchTheirPlainOnes) {
  const std::pair<const char*, const char*> pairs[] = {
      {"s_spike", "s_spike_spooky"},   {"s_floater", "s_floater_spooky"},   {"s_popper", "s_popper_spooky"},
      {"s_cannon", "s_cannon_spooky"}, {"s_cannon_2", "s_cannon_2_spooky"}, {"s_fish", "s_fish_spooky"}};
  for (const auto& [plain_name, themed_name] : pairs) {
    const engine::Sprite* plain = art(plain_name);
    const engine::Sprite* themed = art(themed_name);
    ASSERT_NE(plain, nullptr) << plain_name;
    ASSERT_NE(themed, nullptr) << themed_name;
    EXPECT_EQ(themed->frame_count(), plain->frame_count()) << themed_name;
    EXPECT_EQ(themed->width, plain->width) << themed_name;
    EXPECT_EQ(themed->height, plain->height) << themed_name;
    EXPECT_EQ(themed->xorigin, plain->xorigin) << themed_name;
    EXPECT_EQ(themed->yorigin, plain->yorigin) << themed_name;
    EXPECT_EQ(themed->mask.left, plain->mask.left) << themed_name;
    EXPECT_EQ(themed->mask.bottom, plain->mask.bottom) << themed_name;
    EXPECT_NE(themed->frames.front().pixels, plain->frames.front().pixels) << themed_name;
  }
}

TEST(HazardArt, TheCounterPlateStartsAtItsLeftEnd) {
  const engine::Sprite* plate = art("s_ui");
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->xorigin, 0);
  EXPECT_EQ(plate->yorigin, 0);
  // Wide enough to reach the screen's edge behind a count of seven digits at scale 4.
  EXPECT_GE(plate->width * 4, 7 * 8 * 4 + 30);
}

}  // namespace
