/*
 * Builds and transforms pictures held as one code a pixel. The geometric transforms, outline and
 * shadow write into a fresh picture while reading the untouched source, so pixels already written
 * cannot affect those still to come. Overlay is different: it changes the picture it is given.
 * Results keep the source's size, and pixel access is unchecked, so loops stay within the grid or
 * ask inside or opaque first.
 */
#include "engine/assets/code_image.h"

#include "engine/assets/palette.h"

namespace engine {

CodeImage CodeImage::blank(int w, int h, char fill) {
  CodeImage img;
  img.width = w;
  img.height = h;
  img.codes.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill);
  return img;
}

CodeMap identity_map() {
  CodeMap m{};
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = static_cast<char>(i);
  return m;
}

CodeImage mirrored(const CodeImage& img) {
  CodeImage out = img;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) out.set(x, y, img.at(img.width - 1 - x, y));
  }
  return out;
}

CodeImage flipped(const CodeImage& img) {
  CodeImage out = img;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) out.set(x, y, img.at(x, img.height - 1 - y));
  }
  return out;
}

CodeImage shifted(const CodeImage& img, int dx, int dy) {
  CodeImage out = CodeImage::blank(img.width, img.height);
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      // Each target pixel fetches its source: with dx = 2, column 5 takes column 3, while columns
      // 0 and 1 find nothing and stay blank.
      if (img.inside(x - dx, y - dy)) out.set(x, y, img.at(x - dx, y - dy));
    }
  }
  return out;
}

CodeImage mapped(const CodeImage& img, const CodeMap& map) {
  CodeImage out = img;
  // The cast keeps codes above 127 from turning into negative indexes where char is signed.
  for (char& c : out.codes) c = map[static_cast<unsigned char>(c)];
  return out;
}

CodeImage outlined(const CodeImage& img, char code, bool round) {
  CodeImage out = img;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      if (img.opaque(x, y)) continue;
      // opaque is false outside the grid, so border pixels need no special case.
      bool edge =
          img.opaque(x - 1, y) || img.opaque(x + 1, y) || img.opaque(x, y - 1) || img.opaque(x, y + 1);
      if (!round) {
        edge = edge || img.opaque(x - 1, y - 1) || img.opaque(x + 1, y - 1) || img.opaque(x - 1, y + 1) ||
               img.opaque(x + 1, y + 1);
      }
      if (edge) out.set(x, y, code);
    }
  }
  return out;
}

CodeImage shadowed(const CodeImage& img, char code, int dx, int dy) {
  CodeImage out = img;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      if (!img.opaque(x, y) && img.opaque(x - dx, y - dy)) out.set(x, y, code);
    }
  }
  return out;
}

void overlay(CodeImage& img, const CodeImage& over, int x, int y) {
  for (int oy = 0; oy < over.height; ++oy) {
    for (int ox = 0; ox < over.width; ++ox) {
      char c = over.at(ox, oy);
      if (c != Palette::kKeep && img.inside(x + ox, y + oy)) img.set(x + ox, y + oy, c);
    }
  }
}

}  // namespace engine
