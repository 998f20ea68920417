#pragma once
// The three sprite fonts and the glyphs that carry a meaning of their own.

#include <string>

namespace engine {
class Room;
}

namespace runner {

struct Fonts;

// The big font's 58 glyphs, in the order of its glyph sprite's frames.
inline constexpr const char* kBigGlyphs = " !#$%&'()*+,-./0123456789@ABCDEFGHIJKLMNOPQRSTUVWXYZ£€¥рÉÊ";
inline constexpr char32_t kSmallFirstGlyph = 32;

// Makes `font_big`, `font_ex_small` and `font_ex_small_w` from their glyph sprites.
void make_fonts(Fonts& fonts, const engine::Room& room);

// The star mark of a star level 1..4 ("'", "(", ")", "*").
std::string star_glyph(int star);
// "@": the coin glyph of the big font.
inline constexpr const char* kCoinGlyph = "@";
// "=": the clock sign of the small font; "$": the coin sign before amounts.
inline constexpr const char* kClockGlyph = "=";
inline constexpr const char* kCoinSign = "$";

}  // namespace runner
