#pragma once
// Pictures as grids of palette codes, the form sprites keep while they are generated,
// transformed and re-coloured; they become RGBA only at the end.

#include <array>
#include <string>

namespace engine {

struct CodeImage {
  int width = 0;
  int height = 0;
  std::string codes;  // row-major, "." transparent

  static CodeImage blank(int w, int h, char fill = '.');
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  char at(int x, int y) const { return codes[index(x, y)]; }
  void set(int x, int y, char c) { codes[index(x, y)] = c; }
  bool opaque(int x, int y) const { return inside(x, y) && at(x, y) != '.'; }
  bool operator==(const CodeImage&) const = default;

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
};

// Code -> code, applied to every pixel at once (so "a>b b>a" swaps).
using CodeMap = std::array<char, 256>;
CodeMap identity_map();

CodeImage mirrored(const CodeImage& img);
CodeImage flipped(const CodeImage& img);
// Content moved by (dx, dy); what moves out is lost, what opens up is transparent.
CodeImage shifted(const CodeImage& img, int dx, int dy);
CodeImage mapped(const CodeImage& img, const CodeMap& map);
// Every transparent pixel next to a visible one becomes `code`; `round` looks only at the
// four side neighbours, otherwise the diagonals count too.
CodeImage outlined(const CodeImage& img, char code, bool round);
// Every transparent pixel whose pixel at (-dx, -dy) is visible becomes `code`.
CodeImage shadowed(const CodeImage& img, char code, int dx, int dy);
// `over` drawn onto `img` with its top-left at (x, y); "-" leaves the pixel below, every
// other code (transparent included) replaces it.
void overlay(CodeImage& img, const CodeImage& over, int x, int y);

}  // namespace engine
