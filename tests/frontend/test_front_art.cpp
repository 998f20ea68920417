// The front end's art: every sprite it looks up exists, with the frames its objects show,
// centred so that buttons answer touches where they are drawn.
#include "assets/game_assets.h"
#include "frontend/front_art.h"
#include "gtest/gtest.h"

namespace {

const engine::Sprite* art(std::string_view name) {
  return zh_assets::game_assets().sprite(name);
}

TEST(FrontArt, EverySpriteTheFrontEndLooksUpExists) {
  for (auto name : frontend::kSpriteNames) EXPECT_NE(art(name), nullptr) << name;
}

TEST(FrontArt, ButtonsAndHintsHaveTheFramesTheyShowAndTheirOriginAtTheCentre) {
  struct Case {
    std::string_view name;
    int min_frames;
  };
  // The characters button rests on 1 and sinks on 2; the choose button's pressed face is 1;
  // BACK rests from 1; the hints animate.
  const Case cases[] = {{"s_btn_charater", 3}, {"s_btn_settings", 1}, {"s_achieve", 1},  {"s_choose_btn", 2},
                        {"s_locked", 1},       {"s_back_setting", 2}, {"s_tut", 2},      {"s_tut_hold", 2},
                        {"s_tut_double", 2},   {"s_tut_short", 2},    {"s_tut_thumb", 2}};
  for (const Case& c : cases) {
    const engine::Sprite* s = art(c.name);
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_GE(s->frame_count(), c.min_frames) << c.name;
    EXPECT_DOUBLE_EQ(s->xorigin, s->width / 2.0) << c.name;
    EXPECT_DOUBLE_EQ(s->yorigin, s->height / 2.0) << c.name;
    EXPECT_FALSE(s->mask.empty()) << c.name;
  }
  // The locked sign takes the choose button's place, so a touch meets the same button.
  EXPECT_EQ(art("s_locked")->width, art("s_choose_btn")->width);
  EXPECT_EQ(art("s_locked")->height, art("s_choose_btn")->height);
}

TEST(FrontArt, TheBubbleHasItsCapsMiddleAndPointerAboveAndBelowItsBaseline) {
  const engine::Sprite* s = art("s_nofi");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->frame_count(), 4);
  // The bubble's rows are the 11 above the origin (44 px at four times); the pointer hangs
  // below it.
  EXPECT_EQ(s->yorigin, 11);
  EXPECT_GT(s->height, 11);
}

}  // namespace
