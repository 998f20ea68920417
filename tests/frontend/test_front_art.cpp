// The front end's art: every sprite it looks up exists, with the frames its objects show,
// centred so that buttons answer touches where they are drawn.
#include <algorithm>
#include <vector>

#include "assets/game_assets.h"
#include "frontend/front_art.h"
#include "frontend/overlay/obj_tut.h"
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

// While the runner waits at a wall with the tutorial pending, the controller's standing
// hint taps at the very place of the run's hint, over it. Every hint the run can show keeps
// its ink, within the standing hint's frame, where each of that hint's frames has ink, so
// one hand is seen, never two crossed.
TEST(FrontArt, TheStandingHintCoversTheHandOfEveryHintTheRunShows) {
  const engine::Sprite* tap = art("spr_tut");
  ASSERT_NE(tap, nullptr);
  std::vector<std::string_view> shown;
  for (double d = 0; d < frontend::obj_tut::kFinishedAt; ++d) {
    bool finished = false;
    const std::string_view image = frontend::hint_image_at(d, finished);
    if (!image.empty() && std::find(shown.begin(), shown.end(), image) == shown.end()) shown.push_back(image);
  }
  ASSERT_FALSE(shown.empty());
  for (std::string_view name : shown) {
    const engine::Sprite* hint = art(name);
    ASSERT_NE(hint, nullptr) << name;
    int seen_through = 0;
    for (int hf = 0; hf < hint->frame_count(); ++hf)
      for (int y = 0; y < hint->height; ++y)
        for (int x = 0; x < hint->width; ++x) {
          if (!(hint->frames[static_cast<std::size_t>(hf)].at(x, y) >> 24)) continue;
          const int tx = x - static_cast<int>(hint->xorigin) + static_cast<int>(tap->xorigin);
          const int ty = y - static_cast<int>(hint->yorigin) + static_cast<int>(tap->yorigin);
          if (tx < 0 || ty < 0 || tx >= tap->width || ty >= tap->height) continue;
          for (int tf = 0; tf < tap->frame_count(); ++tf)
            if (!(tap->frames[static_cast<std::size_t>(tf)].at(tx, ty) >> 24)) ++seen_through;
        }
    EXPECT_EQ(seen_through, 0) << name << ": shows beside the standing hint's hand";
  }
}

}  // namespace
