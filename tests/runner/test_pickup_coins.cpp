// Coins: a touched coin adds exactly one coin, once, and the saved count includes it; the
// bursts over the HUD's counters.
#include <cmath>

#include "runner/hazards/obj_coin.h"
#include "runner/hazards/obj_coin_pop.h"
#include "runner/hazards/obj_start_pop.h"
#include "runner/obj_hi_banner.h"
#include "test_hazard_fixture.h"

namespace {

using hazard_test::HazardWorld;
using runner::obj_coin;
using runner::obj_coin_pop;

// Each test places objects relative to the runner, steps frames, then compares the room's score,
// the instance counts, the saved settings or the recorded sprite draws. The score links the pickup
// to its burst, since coin_pop_x takes the count to work out where the burst belongs. Recording
// has to begin before the frame whose draws are examined.
TEST(Coins, ATouchedCoinAddsExactlyOneCoinAndTheSavedCountIncludesIt) {
  HazardWorld h;
  const double before = h.room().score();
  h.make<obj_coin>(h.runner().x, h.runner().y);
  h.frame();
  EXPECT_EQ(h.room().score(), before + 1);
  EXPECT_EQ(h.room().count<obj_coin>(), 0);
  EXPECT_EQ(h.room().count<obj_coin_pop>(), 1);
  // The settings and the carrier are held to the same total as the room after that one frame, so a
  // count saved before the coin was added would fail here.
  EXPECT_EQ(h.w().settings().number("score"), before + 1);
  EXPECT_EQ(h.w().cam()->s, before + 1);
  EXPECT_EQ(h.plays("sound_coin"), 1);

  // The pop still stands where the coin was, but it is no coin: nothing more is added.
  h.frames(5);
  EXPECT_EQ(h.room().score(), before + 1);
}

TEST(Coins, TwoCoinsTouchedInOneFrameAddTwo) {
  HazardWorld h;
  const double before = h.room().score();
  // With a coin 8 pixels to either side, both are within reach in the same frame; a pickup that
  // stopped at the first would give before + 1.
  h.make<obj_coin>(h.runner().x - 8, h.runner().y);
  h.make<obj_coin>(h.runner().x + 8, h.runner().y);
  h.frame();
  EXPECT_EQ(h.room().score(), before + 2);
  EXPECT_EQ(h.w().settings().number("score"), before + 2);
  EXPECT_EQ(h.room().count<obj_coin_pop>(), 2);
}

TEST(Coins, ACoinOutOfReachIsNotTaken) {
  HazardWorld h;
  const double before = h.room().score();
  h.make<obj_coin>(h.runner().x + 64, h.runner().y);
  h.frames(3);
  EXPECT_EQ(h.room().score(), before);
  EXPECT_EQ(h.room().count<obj_coin>(), 1);
}

TEST(Coins, ThePopBurstsOverTheCoinCounterAndIsGoneAtTheEndOfItsBurst) {
  HazardWorld h;
  // This coin turns 9 into 10, so the burst must be placed by the new two-digit count, not by the
  // count before the touch.
  h.room().set_score(9);
  auto& canvas = h.record();
  h.make<obj_coin>(h.runner().x, h.runner().y);
  h.frame();
  ASSERT_EQ(h.room().score(), 10);
  const auto bursts = canvas.calls_of(engine::DrawCall::Kind::sprite, "s_pop");
  ASSERT_FALSE(bursts.empty());
  const auto& overlay = bursts.back();  // the screen overlay is drawn after the world
  EXPECT_DOUBLE_EQ(overlay.x, runner::coin_pop_x(h.room(), 10));
  EXPECT_DOUBLE_EQ(overlay.y, runner::kPopY);
  EXPECT_DOUBLE_EQ(overlay.xscale, 4);

  const engine::Sprite* pop = h.room().assets().sprite("s_pop");
  ASSERT_NE(pop, nullptr);
  // The touch frame already counts as one. For a burst of 12 frames, 1 + 10 leaves the pop in its
  // 11th frame, still present, and the next frame must remove it.
  const int burst_frames = static_cast<int>(std::lround(pop->frame_count() / runner::kPopSpeed));
  h.frames(burst_frames - 2);
  EXPECT_EQ(h.room().count<obj_coin_pop>(), 1);
  h.frame();
  EXPECT_EQ(h.room().count<obj_coin_pop>(), 0);
}

TEST(Coins, ThePopFollowsTheCountAsItGrowsADigit) {
  HazardWorld h;
  const auto& font = h.ctl().fonts.font_big;
  const double nine = runner::coin_pop_x(h.room(), 9);
  const double ten = runner::coin_pop_x(h.room(), 10);
  EXPECT_DOUBLE_EQ(nine - ten, (font.width("10") - font.width("9")) * 4.0);
  EXPECT_GT(nine, ten);
  // Over the coin glyph, which stands just left of the digits.
  const double digits_left = h.room().gui_width() - 10 - font.width("10") * 4.0;
  EXPECT_LT(ten, digits_left);
  EXPECT_GT(ten, digits_left - font.width("@") * 4.0);
}

TEST(Coins, TheBestDistanceBannerBurstsOverTheDistanceCounterWhenTheRunnerDies) {
  HazardWorld h;
  h.make<runner::obj_hi_banner>(h.runner().x + 200, h.runner().y);
  auto& canvas = h.record();
  h.w().kill_runner();
  // The banner must be gone and its burst made by kill_runner itself, before another frame runs.
  EXPECT_EQ(h.room().count<runner::obj_hi_banner>(), 0);
  ASSERT_EQ(h.room().count<runner::obj_start_pop>(), 1);
  h.frame();
  const auto bursts = canvas.calls_of(engine::DrawCall::Kind::sprite, "s_pop");
  ASSERT_FALSE(bursts.empty());
  EXPECT_DOUBLE_EQ(bursts.back().x, runner::obj_start_pop::kX);
  EXPECT_DOUBLE_EQ(bursts.back().y, runner::kPopY);
  h.frames(40);
  EXPECT_EQ(h.room().count<runner::obj_start_pop>(), 0);
}

}  // namespace
