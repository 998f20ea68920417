#include <gtest/gtest.h>

#include "engine/gfx/recording_canvas.h"
#include "tests/engine/text_sprites.h"

namespace {

using engine::DrawCall;
using engine::HAlign;
using engine::TextStyle;
using engine::VAlign;

// "A" shows columns 1-3 of its frame, "B" all six, "I" column 2; frames are 4 high.
engine::Sprite tiny_glyphs(double xorigin = 0, double yorigin = 0) {
  return test_art::sprite("font_tiny",
                          {
                              {".###..", ".#.#..", ".###..", ".#.#.."},
                              {"######", "#....#", "######", "#....#"},
                              {"......", "......", "......", "......"},
                              {"..#...", "..#...", "..#...", "..#..."},
                          },
                          xorigin, yorigin);
}

struct Placed {
  int frame;
  double x, y;
};

class TextLayout : public ::testing::Test {
 protected:
  std::vector<Placed> draw(std::string_view text, HAlign h, VAlign v, double scale = 1) {
    canvas.clear();
    TextStyle style;
    style.font = &font;
    style.halign = h;
    style.valign = v;
    style.xscale = scale;
    style.yscale = scale;
    canvas.draw_text(100, 50, text, style);
    std::vector<Placed> out;
    for (const DrawCall& c : canvas.calls_of(DrawCall::Kind::sprite)) out.push_back({c.frame, c.x, c.y});
    return out;
  }

  engine::Sprite glyphs = tiny_glyphs();
  engine::Font font = engine::Font::from_map(glyphs, "AB I");
  engine::RecordingCanvas canvas{true};
};

void expect_placed(const std::vector<Placed>& got, const std::vector<Placed>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].frame, want[i].frame) << "glyph " << i;
    EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << "glyph " << i;
    EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << "glyph " << i;
  }
}

TEST_F(TextLayout, GlyphsStartAtTheirVisibleLeftEdge) {
  // "A" is drawn one pixel left of the pen, so its first visible column is at x.
  expect_placed(draw("AB", HAlign::left, VAlign::top), {{0, 99, 50}, {1, 104, 50}});
}

TEST_F(TextLayout, ScaleWidensGlyphsAndGaps) {
  expect_placed(draw("AB", HAlign::left, VAlign::top, 4), {{0, 96, 50}, {1, 116, 50}});
}

TEST_F(TextLayout, RightAlignedTextEndsAtX) {
  // "AB" is 10 wide: B's last column is at 99, so its right edge is at 100.
  expect_placed(draw("AB", HAlign::right, VAlign::top), {{0, 89, 50}, {1, 94, 50}});
  expect_placed(draw("AB", HAlign::right, VAlign::top, 4), {{0, 56, 50}, {1, 76, 50}});
}

TEST_F(TextLayout, EachLineIsCentredOnItsOwn) {
  expect_placed(draw("AB#I", HAlign::center, VAlign::top), {{0, 94, 50}, {1, 99, 50}, {3, 97.5, 54}});
}

TEST_F(TextLayout, TheBlockIsAlignedVertically) {
  expect_placed(draw("A#I", HAlign::left, VAlign::middle), {{0, 99, 46}, {3, 98, 50}});
  expect_placed(draw("A#I", HAlign::left, VAlign::bottom), {{0, 99, 42}, {3, 98, 46}});
  expect_placed(draw("A#I", HAlign::left, VAlign::middle, 4), {{0, 96, 34}, {3, 92, 50}});
}

TEST_F(TextLayout, CharactersWithoutAGlyphTakeNoSpace) {
  expect_placed(draw("AxB", HAlign::left, VAlign::top), draw("AB", HAlign::left, VAlign::top));
}

TEST_F(TextLayout, TheGlyphOriginDoesNotMoveTheText) {
  glyphs = tiny_glyphs(3, 2);
  expect_placed(draw("AB", HAlign::left, VAlign::top), {{0, 102, 52}, {1, 107, 52}});
  expect_placed(draw("AB", HAlign::left, VAlign::top, 4), {{0, 108, 58}, {1, 128, 58}});
}

TEST_F(TextLayout, ATwoLineTitleIsDrawnOnTwoLines) {
  const engine::Font range = engine::Font::from_range(glyphs, U'A');  // A..D
  TextStyle style;
  style.font = &range;
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  style.xscale = style.yscale = 4;
  canvas.draw_text(0, 0, "AB#A", style);
  const auto draws = canvas.calls_of(DrawCall::Kind::sprite);
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_DOUBLE_EQ(draws[0].y, -16);
  EXPECT_DOUBLE_EQ(draws[1].y, -16);
  EXPECT_DOUBLE_EQ(draws[2].y, 0);
}

TEST_F(TextLayout, TheLineBreakIsNeverDrawn) {
  // In a font of consecutive codes "#" has a frame of its own (here frame 3).
  const engine::Font range = engine::Font::from_range(glyphs, U' ');
  TextStyle style;
  style.font = &range;
  canvas.draw_text(0, 0, "!#!", style);
  const auto draws = canvas.calls_of(DrawCall::Kind::sprite);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].frame, 1);
  EXPECT_EQ(draws[1].frame, 1);
  EXPECT_GT(draws[1].y, draws[0].y);
}

TEST_F(TextLayout, GlyphsCarryTheTextsTintAndAlpha) {
  TextStyle style;
  style.font = &font;
  style.color = engine::kRed;
  style.alpha = 0.25;
  canvas.draw_text(0, 0, "AB", style);
  for (const DrawCall& c : canvas.calls_of(DrawCall::Kind::sprite, "font_tiny")) {
    EXPECT_EQ(c.color, engine::kRed);
    EXPECT_DOUBLE_EQ(c.alpha, 0.25);
  }
}

TEST_F(TextLayout, TheTextIsRecordedBeforeItsGlyphs) {
  TextStyle style;
  style.font = &font;
  canvas.set_offset(10, 20);
  canvas.draw_text(30, 40, "A#B", style);
  ASSERT_EQ(canvas.calls().size(), 3u);
  const DrawCall& text = canvas.calls()[0];
  EXPECT_EQ(text.kind, DrawCall::Kind::text);
  EXPECT_EQ(text.text, "A#B");
  EXPECT_DOUBLE_EQ(text.x, 20);
  EXPECT_DOUBLE_EQ(text.y, 20);
  EXPECT_TRUE(canvas.drew_text("A#B"));
  EXPECT_EQ(canvas.texts(), std::vector<std::string>{"A#B"});
}

TEST(TextWithoutFont, DrawsNothing) {
  engine::RecordingCanvas canvas(true);
  canvas.draw_text(0, 0, "AB", TextStyle{});
  EXPECT_TRUE(canvas.calls().empty());
}

}  // namespace
