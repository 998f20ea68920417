/*
 * Builds the controller's sprite fonts from the room's sprites and turns a star rank into its
 * glyph.
 */
#include "runner/fonts.h"

#include "runner/controller_state.h"
#include "runner/game.h"

namespace runner {

namespace {
constexpr int kGlyphSeparation = 1;
}

void make_fonts(Fonts& fonts, const engine::Room& room) {
  // A font whose sprite is not found is left as it was.
  if (const engine::Sprite* s = sprite(room, "s_font_big"))
    fonts.font_big = engine::Font::from_map(*s, kBigGlyphs, kGlyphSeparation);
  if (const engine::Sprite* s = sprite(room, "s_font_small"))
    fonts.font_ex_small = engine::Font::from_range(*s, kSmallFirstGlyph, kGlyphSeparation);
  if (const engine::Sprite* s = sprite(room, "s_font_small_w"))
    fonts.font_ex_small_w = engine::Font::from_range(*s, kSmallFirstGlyph, kGlyphSeparation);
}

std::string star_glyph(int star) {
  static constexpr const char* kStars[] = {"'", "(", ")", "*"};
  // Clamped to keep the index inside the table: 0 gives "'" and 7 gives "*".
  if (star < 1) star = 1;
  if (star > 4) star = 4;
  return kStars[star - 1];
}

}  // namespace runner
