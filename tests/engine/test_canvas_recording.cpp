/*
 * Checks the canvas that notes draw calls instead of showing them, which other tests rely on to
 * see what was drawn. Positions are kept in screen terms, with the offset already taken off,
 * beside the state in force at the time of the call. The list of calls covers the current frame
 * only, while the counters run on until they are reset and work even with recording off.
 */
#include <gtest/gtest.h>

#include "engine/gfx/recording_canvas.h"
#include "tests/engine/text_sprites.h"

namespace {

using engine::DrawCall;

class Recording : public ::testing::Test {
 protected:
  engine::Sprite coin = test_art::sprite("s_coin", {{"##", "##"}, {"RR", "RR"}});
  // Recording has to be asked for; a canvas built without the argument only counts.
  engine::RecordingCanvas canvas{true};
};

TEST_F(Recording, KeepsEverySpriteDrawAsItReachesTheScreen) {
  canvas.set_offset(100, 200);
  canvas.set_fog(true);
  canvas.set_blend(engine::Blend::additive);
  canvas.draw_sprite(coin, 1, 150, 260, -4, 4, 90, engine::kRed, 0.5);
  ASSERT_EQ(canvas.calls().size(), 1u);
  const DrawCall& c = canvas.calls()[0];
  EXPECT_EQ(c.kind, DrawCall::Kind::sprite);
  EXPECT_EQ(c.sprite, "s_coin");
  EXPECT_EQ(c.sprite_ptr, &coin);
  EXPECT_EQ(c.frame, 1);
  // The offset is subtracted: 150 - 100 = 50 and 260 - 200 = 60. The scale keeps its sign, so a
  // mirrored draw can be told from a plain one.
  EXPECT_DOUBLE_EQ(c.x, 50);
  EXPECT_DOUBLE_EQ(c.y, 60);
  EXPECT_DOUBLE_EQ(c.xscale, -4);
  EXPECT_DOUBLE_EQ(c.yscale, 4);
  EXPECT_DOUBLE_EQ(c.angle, 90);
  EXPECT_EQ(c.color, engine::kRed);
  EXPECT_DOUBLE_EQ(c.alpha, 0.5);
  EXPECT_TRUE(c.fog);
  EXPECT_EQ(c.blend, engine::Blend::additive);
}

TEST_F(Recording, KeepsTilePartsFillsAndLines) {
  canvas.set_offset(10, 0);
  canvas.draw_sprite_part(coin, 4, 0, 8, 8, 42, 7, 4, 4);
  canvas.fill_rect(10, 0, 18, 8, engine::kBlack);
  canvas.draw_line(20, 0, 20, 100, 2, engine::kRed, 0.5);
  canvas.draw_sprite_stretched(coin, 0, 10, 10, 30, 40);
  const auto parts = canvas.calls_of(DrawCall::Kind::part, "s_coin");
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0].left, 4);
  EXPECT_EQ(parts[0].width, 8);
  EXPECT_DOUBLE_EQ(parts[0].x, 32);
  const auto fills = canvas.calls_of(DrawCall::Kind::fill);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_DOUBLE_EQ(fills[0].x, 0);
  EXPECT_DOUBLE_EQ(fills[0].x2, 8);
  const auto lines = canvas.calls_of(DrawCall::Kind::line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_DOUBLE_EQ(lines[0].x, 10);
  EXPECT_DOUBLE_EQ(lines[0].line_width, 2);
  const auto stretched = canvas.calls_of(DrawCall::Kind::stretched);
  ASSERT_EQ(stretched.size(), 1u);
  // With the offset at 10 a right edge of 30 would be kept as 20. It stays 30, so for a stretched
  // draw x2 and y2 hold the width and height, unlike the fill above, whose x2 is a shifted corner.
  EXPECT_DOUBLE_EQ(stretched[0].x2, 30);
  EXPECT_DOUBLE_EQ(stretched[0].y2, 40);
}

TEST_F(Recording, EachFrameStartsAFreshRecord) {
  canvas.begin_frame(500, 889, engine::Color::rgb(1, 2, 3));
  canvas.draw_sprite(coin, 0, 0, 0);
  canvas.begin_frame(500, 889, engine::kBlack);
  canvas.draw_sprite(coin, 0, 0, 0);
  canvas.draw_sprite(coin, 0, 0, 0);
  EXPECT_EQ(canvas.calls().size(), 2u);
  EXPECT_EQ(canvas.frames(), 2u);
  // The counter spans both frames, 1 + 2 = 3, though only the second frame's two calls are still
  // listed.
  EXPECT_EQ(canvas.sprite_draws(), 3u);
  EXPECT_EQ(canvas.frame_width(), 500);
  EXPECT_EQ(canvas.frame_height(), 889);
}

TEST(RecordingOff, CountsButKeepsNothing) {
  const engine::Sprite s = test_art::sprite("s_dot", {{"#"}});
  engine::RecordingCanvas canvas;
  EXPECT_FALSE(canvas.recording());
  canvas.draw_sprite(s, 0, 0, 0);
  canvas.fill_rect(0, 0, 1, 1, engine::kBlack);
  canvas.draw_line(0, 0, 1, 1, 1, engine::kBlack);
  EXPECT_TRUE(canvas.calls().empty());
  EXPECT_EQ(canvas.sprite_draws(), 1u);
  EXPECT_EQ(canvas.shape_draws(), 2u);
  // The total joins both counters: one sprite plus a fill and a line, 1 + 2 = 3.
  EXPECT_EQ(canvas.draws(), 3u);
  canvas.reset_counters();
  EXPECT_EQ(canvas.draws(), 0u);
}

}  // namespace
