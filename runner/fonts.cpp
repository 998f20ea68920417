/*
 * Builds the controller's three fonts from glyph sprites and maps star levels to glyphs. A font
 * whose sprite is missing is left as it was.
 */
#include "runner/fonts.h"

#include "runner/game.h"
#include "runner/obj_game.h"

namespace runner {

namespace {
constexpr int kGlyphSeparation = 1;
}

void make_fonts(obj_game& g) {
  const engine::Room& room = g.room();
  if (const engine::Sprite* s = sprite(room, "s_font_big"))
    g.font_big = engine::Font::from_map(*s, kBigGlyphs, kGlyphSeparation);
  if (const engine::Sprite* s = sprite(room, "s_font_small"))
    g.font_ex_small = engine::Font::from_range(*s, kSmallFirstGlyph, kGlyphSeparation);
  if (const engine::Sprite* s = sprite(room, "s_font_small_w"))
    g.font_ex_small_w = engine::Font::from_range(*s, kSmallFirstGlyph, kGlyphSeparation);
}

std::string star_glyph(int star) {
  static constexpr const char* kStars[] = {"'", "(", ")", "*"};
  // Out-of-range levels are clamped to keep the index inside the table: 0 gives the glyph of level
  // 1, and 7 that of level 4.
  if (star < 1) star = 1;
  if (star > 4) star = 4;
  return kStars[star - 1];
}

}  // namespace runner
