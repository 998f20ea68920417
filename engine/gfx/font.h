#pragma once
// Proportional sprite fonts: one glyph per frame of a glyph sprite, the frames mapped to
// characters in a fixed order. A glyph is as wide as its visible pixels; glyphs stand
// `separation` pixels apart (at scale 1). "#" breaks a line.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/gfx/sprite.h"

namespace engine {

class Font {
 public:
  // Maps the characters of `glyph_map` (UTF-8), in order, to the frames of `glyphs`.
  static Font from_map(const Sprite& glyphs, std::string_view glyph_map, int separation = 1);
  // Maps consecutive character codes from `first` on to the frames of `glyphs`.
  static Font from_range(const Sprite& glyphs, char32_t first, int separation = 1);

  struct Glyph {
    int frame = -1;
    int left = 0;    // first visible column within the frame
    int width = 0;   // visible width in pixels
    int top = 0;     // first visible row within the frame
    int height = 0;  // visible height in pixels (0: a blank glyph, such as the space)
  };

  // The visible pixels of a text laid out from its top-left corner at scale 1 (every line
  // starting at x 0, lines `line_height` apart), where its glyphs really show: the box to
  // centre a text by, rather than the frames, whose blank rows and columns differ from
  // glyph to glyph. A text with nothing visible has an empty box at its frames' corner.
  struct Box {
    int left = 0, top = 0, width = 0, height = 0;
  };
  Box ink_box(std::string_view text) const;
  // The same for one line (no "#" inside).
  Box line_ink_box(std::u32string_view line) const;

  const Sprite& sprite() const { return *sprite_; }
  // The glyph of a character, or nullptr when the font has none (it is then skipped).
  const Glyph* glyph(char32_t c) const;
  int separation() const { return separation_; }
  int line_height() const { return sprite_->height; }

  // Width and height in pixels at scale 1 of `text`, honouring "#" line breaks.
  int width(std::string_view text) const;
  int height(std::string_view text) const;
  // Width of one line (no "#" inside).
  int line_width(std::u32string_view line) const;

  // `text` split at "#" into lines of code points.
  static std::vector<std::u32string> lines(std::string_view text);
  static std::u32string decode_utf8(std::string_view text);

 private:
  const Sprite* sprite_ = nullptr;
  int separation_ = 1;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
