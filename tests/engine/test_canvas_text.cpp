/*
 * Renders short strings onto a recording canvas and checks where the glyph frames land, so the
 * layout rules are tested as coordinates rather than as pixels. The first group goes through a
 * fixture whose helper draws a text at (100, 50) and returns the recorded sprite calls, which are
 * compared with positions worked out from the glyph art. The later group aligns text by its
 * visible pixels: it maps the opaque pixels of the recorded frames back to screen positions and
 * measures their bounds. In both, a recorded position is that of the sprite's origin, so frame
 * blanks and origin offsets show up in the numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gfx/recording_canvas.h"
#include "tests/engine/test_canvas_sprites.h"

namespace {

using engine::DrawCall;
using engine::HAlign;
using engine::TextStyle;
using engine::VAlign;

// "A" shows columns 1-3 of its frame, "B" all six, "I" column 2; frames are 4 high.
engine::Sprite tiny_glyphs(double xorigin = 0, double yorigin = 0) {
  // The frames are 6 wide. The origin defaults to the top left corner, so a recorded x is the
  // frame's left edge unless a test passes another origin.
  return test_art::sprite("font_tiny",
                          {
                              {".###..", ".#.#..", ".###..", ".#.#.."},
                              {"######", "#....#", "######", "#....#"},
                              {"......", "......", "......", "......"},
                              {"..#...", "..#...", "..#...", "..#..."},
                          },
                          xorigin, yorigin);
}

// One recorded glyph: the frame index and the position given to the canvas, which includes the
// blank columns left of the ink.
struct Placed {
  int frame;
  double x, y;
};

// Member order matters: the font is built from the glyph sprite, so the sprite has to be declared,
// and so constructed, first.
class TextLayout : public ::testing::Test {
 protected:
  // Clears the canvas first, so a test can call this repeatedly and get just the last text's
  // glyphs. The text call recorded along with them is filtered out by asking for sprite calls, and
  // the result is a copy that a later draw does not change.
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

// The size check must be an ASSERT: it leaves this function before the loop could index past the
// end of the shorter vector. It does not end the calling test.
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
  // Blank columns, glyph width and gap are multiplied alike: "A" starts at 100 - 1 * 4 = 96, and
  // the pen moves (3 + 1) * 4 = 16 to 116 for "B". The y stays at 50 because top alignment has
  // nothing to scale.
  expect_placed(draw("AB", HAlign::left, VAlign::top, 4), {{0, 96, 50}, {1, 116, 50}});
}

TEST_F(TextLayout, RightAlignedTextEndsAtX) {
  // "AB" is 10 wide: B's last column is at 99, so its right edge is at 100.
  expect_placed(draw("AB", HAlign::right, VAlign::top), {{0, 89, 50}, {1, 94, 50}});
  // At scale 4 the text is 40 wide, so the pen starts at 60; "A" is drawn at 60 - 4 = 56 and "B"
  // at 60 + 16 = 76.
  expect_placed(draw("AB", HAlign::right, VAlign::top, 4), {{0, 56, 50}, {1, 76, 50}});
}

TEST_F(TextLayout, EachLineIsCentredOnItsOwn) {
  // "AB" is 10 wide and its pen starts at 95. "I" is 1 wide, starts at 99.5 and has two blank
  // columns, giving 97.5: halves are kept, not rounded. Centring the block as a whole would have
  // started "I" at 95 too.
  expect_placed(draw("AB#I", HAlign::center, VAlign::top), {{0, 94, 50}, {1, 99, 50}, {3, 97.5, 54}});
}

TEST_F(TextLayout, TheBlockIsAlignedVertically) {
  // Two lines of 4 make a block 8 high, so middle puts its top at 50 - 4 = 46 and bottom at 50 - 8
  // = 42. The second line is one frame height lower.
  expect_placed(draw("A#I", HAlign::left, VAlign::middle), {{0, 99, 46}, {3, 98, 50}});
  expect_placed(draw("A#I", HAlign::left, VAlign::bottom), {{0, 99, 42}, {3, 98, 46}});
  // Scaled by 4 the block is 32 high: the top is 50 - 16 = 34 and the second line is 16 lower. "I"
  // moves left by 2 * 4 = 8.
  expect_placed(draw("A#I", HAlign::left, VAlign::middle, 4), {{0, 96, 34}, {3, 92, 50}});
}

TEST_F(TextLayout, CharactersWithoutAGlyphTakeNoSpace) {
  // The unknown "x" must add neither a width nor a gap; an extra gap alone would move "B" from 104
  // to 105.
  expect_placed(draw("AxB", HAlign::left, VAlign::top), draw("AB", HAlign::left, VAlign::top));
}

TEST_F(TextLayout, TheGlyphOriginDoesNotMoveTheText) {
  // The font was built from this same object and is not rebuilt, so the test depends on the font
  // seeing the sprite's new origin when it draws.
  glyphs = tiny_glyphs(3, 2);
  expect_placed(draw("AB", HAlign::left, VAlign::top), {{0, 102, 52}, {1, 107, 52}});
  // The recorded position moves by the scaled origin to keep the pixels in place: 96 + 3 * 4 = 108
  // across and 50 + 2 * 4 = 58 down.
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
  // Two lines of 4 * 4 = 16 are 32 high, so centring on 0 puts the first at -16 and the second at
  // 0.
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
  // "!" is one code after the space, hence frame 1. A drawn "#" would show as a third call with
  // frame 3.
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
  // The sprite name narrows the search to calls that drew this font's frames.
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
  // One call for the whole text, then one for each of the two letters; the "#" adds none.
  ASSERT_EQ(canvas.calls().size(), 3u);
  const DrawCall& text = canvas.calls()[0];
  EXPECT_EQ(text.kind, DrawCall::Kind::text);
  EXPECT_EQ(text.text, "A#B");
  // The offset is subtracted before recording: 30 - 10 = 20 and 40 - 20 = 20. The text itself is
  // kept whole, with its line break.
  EXPECT_DOUBLE_EQ(text.x, 20);
  EXPECT_DOUBLE_EQ(text.y, 20);
  EXPECT_TRUE(canvas.drew_text("A#B"));
  EXPECT_EQ(canvas.texts(), std::vector<std::string>{"A#B"});
}

// Glyphs standing in taller frames, as the label font's capitals do: "A" shows rows 0-3 of
// a six-row frame (columns 1-3), "q" rows 1-5 (columns 0-2), the space nothing.
engine::Sprite low_glyphs() {
  return test_art::sprite("font_low", {
                                          {".###..", ".#.#..", ".###..", ".#.#..", "......", "......"},
                                          {"......", "###...", "#.#...", "###...", "..#...", "..#..."},
                                          {"......", "......", "......", "......", "......", "......"},
                                      });
}

// Where the visible pixels of every glyph drawn land on the screen: left, top, right,
// bottom (exclusive).
struct Ink {
  // Starts inside out, so the first visible pixel replaces all four bounds. With no visible pixel
  // it stays that way, left greater than right.
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};

// Repeats the placement of a scaled sprite for each opaque pixel: the distance from the origin
// times the scale, added to the recorded position. It therefore measures what would be seen
// without relying on the font's own ink measurements.
Ink drawn_ink(const engine::RecordingCanvas& canvas, const engine::Sprite& glyphs) {
  Ink ink;
  for (const DrawCall& c : canvas.calls_of(DrawCall::Kind::sprite)) {
    const engine::Image& img = glyphs.frames[static_cast<std::size_t>(c.frame)];
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        // The top eight bits hold the alpha, so fully transparent pixels do not count as ink.
        if ((img.at(x, y) >> 24) == 0) continue;
        ink.left = std::min(ink.left, c.x + (x - glyphs.xorigin) * c.xscale);
        // The far edge is that of the next column, so one pixel at scale 4 measures 4 and not 0.
        ink.right = std::max(ink.right, c.x + (x + 1 - glyphs.xorigin) * c.xscale);
        ink.top = std::min(ink.top, c.y + (y - glyphs.yorigin) * c.yscale);
        ink.bottom = std::max(ink.bottom, c.y + (y + 1 - glyphs.yorigin) * c.yscale);
      }
    }
  }
  return ink;
}

// Centred by its ink, a text's visible pixels sit in the middle of the point, whatever
// blank rows its frames carry and whatever blanks stand at its ends.
TEST(TextByInk, TheVisiblePixelsAreCentredOnThePoint) {
  const engine::Sprite glyphs = low_glyphs();
  const engine::Font font = engine::Font::from_map(glyphs, "Aq ");
  struct Case {
    const char* text;
    double width, height;  // of the ink, at scale 4
  };
  // The sizes are visible pixels times 4. "Aq" is 3 + 1 + 3 = 7 columns, hence 28, and spans rows
  // 0 to 5, hence 24. The blanks in " A " leave the result equal to that of "A".
  const Case cases[] = {
      {"A", 12, 16},
      {"q", 12, 20},
      {"Aq", 28, 24},
      {" A ", 12, 16},
      {"A#q", 12, 4 * (6 + 6)},  // from the top of "A" to the foot of "q" a line lower
  };
  for (const Case& k : cases) {
    engine::RecordingCanvas canvas{true};
    TextStyle style;
    style.font = &font;
    style.halign = HAlign::center;
    style.valign = VAlign::middle;
    style.xscale = style.yscale = 4;
    style.box = engine::TextBox::ink;
    canvas.draw_text(100, 50, k.text, style);
    const Ink ink = drawn_ink(canvas, glyphs);
    EXPECT_DOUBLE_EQ(ink.right - ink.left, k.width) << k.text;
    EXPECT_DOUBLE_EQ(ink.bottom - ink.top, k.height) << k.text;
    EXPECT_DOUBLE_EQ((ink.left + ink.right) / 2, 100) << k.text;
    EXPECT_DOUBLE_EQ((ink.top + ink.bottom) / 2, 50) << k.text;
  }
}

TEST(TextByInk, TopAndRightPutTheInksEdgeOnThePoint) {
  const engine::Sprite glyphs = low_glyphs();
  const engine::Font font = engine::Font::from_map(glyphs, "Aq ");
  engine::RecordingCanvas canvas{true};
  TextStyle style;
  style.font = &font;
  style.halign = HAlign::right;
  style.valign = VAlign::top;
  style.box = engine::TextBox::ink;
  canvas.draw_text(100, 50, "qA ", style);
  const Ink ink = drawn_ink(canvas, glyphs);
  EXPECT_DOUBLE_EQ(ink.right, 100);
  // "q" begins at row 1 and "A" at row 0, so the top of "A" sets the line's ink edge. On the right
  // the trailing blank is ignored; counting it would leave the ink short of 100.
  EXPECT_DOUBLE_EQ(ink.top, 50);
}

TEST(TextByInk, ATextWithNothingVisibleDrawsWhereItsFramesWould) {
  const engine::Sprite glyphs = low_glyphs();
  const engine::Font font = engine::Font::from_map(glyphs, "Aq ");
  // With no ink there is no box to align by, so the frames fall back to the point's own y.
  EXPECT_EQ(font.ink_box("  ").height, 0);
  engine::RecordingCanvas canvas{true};
  TextStyle style;
  style.font = &font;
  style.box = engine::TextBox::ink;
  canvas.draw_text(100, 50, "  ", style);
  for (const DrawCall& c : canvas.calls_of(DrawCall::Kind::sprite)) EXPECT_DOUBLE_EQ(c.y, 50);
}

TEST(TextWithoutFont, DrawsNothing) {
  engine::RecordingCanvas canvas(true);
  canvas.draw_text(0, 0, "AB", TextStyle{});
  // No calls at all: without a font even the record of the text itself is left out.
  EXPECT_TRUE(canvas.calls().empty());
}

}  // namespace
