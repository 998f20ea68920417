/*
 * Checks a font's measurements without drawing: which frame a character maps to, how wide its
 * visible part is, and how texts and lines add up. Fonts are built from small sprites in two ways,
 * from a string that lists the characters in frame order or from a run of consecutive codes.
 * Strings are UTF-8 and are decoded to code points first, so a character's place in the list, not
 * its byte offset, selects the frame.
 */
#include <gtest/gtest.h>

#include "engine/gfx/font.h"
#include "tests/engine/text_sprites.h"

namespace {

using engine::Font;

// Four glyphs in frames six pixels wide: "A" shows columns 1-3, "B" all six, the space
// nothing, "I" column 2 only.
engine::Sprite tiny_glyphs() {
  return test_art::sprite("font_tiny", {
                                           {".###..", ".#.#..", ".###..", ".#.#.."},
                                           {"######", "#....#", "######", "#....#"},
                                           {"......", "......", "......", "......"},
                                           {"..#...", "..#...", "..#...", "..#..."},
                                       });
}

// The sprite is declared before the font because the font's initializer reads it.
class TinyFont : public ::testing::Test {
 protected:
  engine::Sprite glyphs = tiny_glyphs();
  Font font = Font::from_map(glyphs, "AB I");
};

TEST_F(TinyFont, GlyphsAreAsWideAsTheirVisibleColumns) {
  ASSERT_NE(font.glyph(U'A'), nullptr);
  EXPECT_EQ(font.glyph(U'A')->frame, 0);
  // The left value is the first visible column and the width runs to the last one, so "A" with
  // columns 1 to 3 gives 1 and 3 - 1 + 1 = 3.
  EXPECT_EQ(font.glyph(U'A')->left, 1);
  EXPECT_EQ(font.glyph(U'A')->width, 3);
  EXPECT_EQ(font.glyph(U'B')->width, 6);
  EXPECT_EQ(font.glyph(U'I')->left, 2);
  EXPECT_EQ(font.glyph(U'I')->width, 1);
}

TEST_F(TinyFont, AnEmptyGlyphIsAThirdOfTheFrameWide) {
  // A frame without visible pixels still yields a glyph; it is not treated like a missing
  // character. Its width is 6 / 3 = 2.
  ASSERT_NE(font.glyph(U' '), nullptr);
  EXPECT_EQ(font.glyph(U' ')->width, 2);
}

TEST_F(TinyFont, TextWidthAddsGlyphsAndTheGapsBetweenThem) {
  struct Case {
    const char* text;
    int width;
  };
  // A gap stands between neighbours and not after the last glyph: "BBB" has two gaps for three
  // letters, 18 + 2 = 20. The space counts as a glyph with gaps on both sides.
  const Case cases[] = {
      {"", 0}, {"A", 3}, {"AB", 3 + 1 + 6}, {"A I", 3 + 1 + 2 + 1 + 1}, {"BBB", 6 * 3 + 2}, {"II", 1 + 1 + 1},
  };
  for (const Case& c : cases) EXPECT_EQ(font.width(c.text), c.width) << '"' << c.text << '"';
}

TEST_F(TinyFont, SeparationIsTheGivenGap) {
  // The third argument replaces the default gap of 1. A single letter has no neighbour, so its
  // width does not change.
  const Font wide = Font::from_map(glyphs, "AB I", 3);
  EXPECT_EQ(wide.width("AB"), 3 + 3 + 6);
  EXPECT_EQ(wide.width("A"), 3);
}

TEST_F(TinyFont, HashBreaksLines) {
  // A text is as wide as its widest line, here 10 for "AB" wherever it stands, not the sum of the
  // lines.
  EXPECT_EQ(font.width("AB#I"), 10);
  EXPECT_EQ(font.width("I#AB#I"), 10);
  EXPECT_EQ(font.height("AB"), 4);
  EXPECT_EQ(font.height("AB#I"), 8);
  // Empty lines count: two breaks make three lines of 4.
  EXPECT_EQ(font.height("A##"), 12);
  const auto lines = Font::lines("AB#I");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], U"AB");
  EXPECT_EQ(lines[1], U"I");
}

TEST_F(TinyFont, CharactersWithoutAGlyphAreSkipped) {
  EXPECT_EQ(font.glyph(U'x'), nullptr);
  EXPECT_EQ(font.width("AxB"), font.width("AB"));
  // Unknown characters at the ends leave no stray gap behind, and a text made up of nothing else
  // measures 0.
  EXPECT_EQ(font.width("xAB?"), font.width("AB"));
  EXPECT_EQ(font.width("xyz"), 0);
}

TEST_F(TinyFont, LineHeightIsTheFrameHeight) {
  EXPECT_EQ(font.line_height(), 4);
}

TEST(FontRange, ConsecutiveCodesFromTheFirst) {
  const engine::Sprite glyphs = tiny_glyphs();
  const Font font = Font::from_range(glyphs, U' ');
  ASSERT_NE(font.glyph(U' '), nullptr);
  EXPECT_EQ(font.glyph(U' ')->frame, 0);
  EXPECT_EQ(font.glyph(U'!')->frame, 1);
  // The frame is the code's distance from the first one: "#" is 0x23, the space 0x20, so frame 3.
  EXPECT_EQ(font.glyph(U'#')->frame, 3);
  // Both neighbours of the range are tried: "$" would need a fifth frame, and 0x1F lies one below
  // the first code.
  EXPECT_EQ(font.glyph(U'$'), nullptr);
  EXPECT_EQ(font.glyph(U'\x1f'), nullptr);
}

// The big font's glyph order, as the game's start-up gives it.
constexpr const char* kBigMap = " !#$%&'()*+,-./0123456789@ABCDEFGHIJKLMNOPQRSTUVWXYZ£€¥рÉÊ";

// The count is in characters, not bytes: the pound sign takes two bytes and the euro sign three,
// so a bytewise split would shift the frames after them.
TEST(FontBigMap, DecodesToFiftyEightGlyphs) {
  const std::u32string chars = Font::decode_utf8(kBigMap);
  ASSERT_EQ(chars.size(), 58u);
  EXPECT_EQ(chars[0], U' ');
  EXPECT_EQ(chars[25], U'@');
  EXPECT_EQ(chars[52], U'\u00A3');  // pound sign
  EXPECT_EQ(chars[53], U'\u20AC');  // euro sign
  EXPECT_EQ(chars[54], U'\u00A5');  // yen sign
  // It looks like a Latin "p" but is a different code, so a Latin "p" would not find this frame.
  EXPECT_EQ(chars[55], U'\u0440');  // Cyrillic er
  EXPECT_EQ(chars[56], U'\u00C9');
  EXPECT_EQ(chars[57], U'\u00CA');
}

TEST(FontBigMap, EveryCharacterFindsItsFrame) {
  // Built by hand with 58 solid frames, one for each character of the map. The stated 4 by 2 size
  // has to match the images.
  engine::Sprite glyphs;
  glyphs.name = "font_big_test";
  glyphs.width = 4;
  glyphs.height = 2;
  for (int i = 0; i < 58; ++i) glyphs.frames.push_back(test_art::image({"####", "####"}));
  const Font font = Font::from_map(glyphs, kBigMap);
  const std::u32string chars = Font::decode_utf8(kBigMap);
  for (int i = 0; i < 58; ++i) {
    const Font::Glyph* g = font.glyph(chars[static_cast<std::size_t>(i)]);
    ASSERT_NE(g, nullptr) << i;
    // This also proves that no character is listed twice, since one code could not lead to two
    // frames.
    EXPECT_EQ(g->frame, i);
  }
  // Lower case and the missing punctuation have no glyph.
  for (char32_t c : std::u32string(U"a:;<=>?\"")) EXPECT_EQ(font.glyph(c), nullptr);
  // A multi-byte character measures as one glyph.
  EXPECT_EQ(font.width("\u20AC"), 4);
  // Three glyphs and two gaps make 14, although the text is four bytes long.
  EXPECT_EQ(font.width("@1\u00A3"), 4 * 3 + 2);
}

TEST(FontLines, ATwoLineTitle) {
  const auto lines = Font::lines("ZORBEL#MAN");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], U"ZORBEL");
  EXPECT_EQ(lines[1], U"MAN");
}

// The literal is split around "A" because "A" is also a hex digit: written in one piece, the
// escape before it would swallow the letter.
TEST(FontUtf8, BrokenBytesBecomeOneReplacementEach) {
  // A lone continuation byte, a truncated three-byte sequence and a valid letter.
  const std::u32string out = Font::decode_utf8(
      "\x80"
      "A"
      "\xE2\x82");
  // Five characters would mean an invented letter and three a merged sequence: the cut-off
  // sequence's two bytes are replaced one by one, next to the lone byte and the "A".
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0], U'\uFFFD');
  EXPECT_EQ(out[1], U'A');
  EXPECT_EQ(out[2], U'\uFFFD');
  EXPECT_EQ(out[3], U'\uFFFD');
}

}  // namespace
