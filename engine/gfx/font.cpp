/*
 * Builds sprite fonts by measuring the visible pixels of each glyph frame once, so that widths and
 * ink boxes later come from stored numbers instead of pixel scans. Text goes through decode_utf8
 * and then lines, and the per-line methods walk the code points with a pen that moves by glyph
 * width plus separation. Canvas::draw_text advances its pen by the same rule, so a change to the
 * spacing here has to be made there too.
 */
#include "engine/gfx/font.h"

#include <algorithm>

namespace engine {

namespace {

constexpr char32_t kLineBreak = U'#';
constexpr char32_t kReplacement = 0xFFFD;
// A glyph frame with no visible pixel (the space) is this fraction of the frame wide.
constexpr int kBlankWidthDivisor = 3;

// Alpha sits in the top byte, so even a pixel of alpha 1 counts as visible.
bool visible(std::uint32_t pixel) {
  return (pixel >> 24) != 0;
}

// Rows are scanned downwards, so the first hit fixes the top and the latest one the bottom; left
// and right need comparing, as a lower row may reach further out. Visible columns 2 to 6 give left
// 2 and width 5.
Font::Glyph measure(const Sprite& glyphs, int frame) {
  Font::Glyph g;
  g.frame = frame;
  const Image& img = glyphs.frames[static_cast<std::size_t>(frame)];
  int first = -1, last = -1, top = -1, bottom = -1;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      if (!visible(img.at(x, y))) continue;
      if (first < 0 || x < first) first = x;
      if (x > last) last = x;
      if (top < 0) top = y;
      bottom = y;
    }
  }
  if (first < 0) {
    // Height stays 0, which line_ink_box reads as no ink. The width is at least 1: a frame 8 wide
    // gives 2, one 2 wide gives 1.
    g.left = 0;
    g.width = std::max(1, img.width / kBlankWidthDivisor);
  } else {
    g.left = first;
    g.width = last - first + 1;
    g.top = top;
    g.height = bottom - top + 1;
  }
  return g;
}

}  // namespace

Font Font::from_map(const Sprite& glyphs, std::string_view glyph_map, int separation) {
  Font f;
  // Only the address is kept, so the sprite must outlive the font and stay where it is.
  f.sprite_ = &glyphs;
  f.separation_ = separation;
  const std::u32string chars = decode_utf8(glyph_map);
  // Surplus characters or surplus frames are left unmapped.
  const int n = std::min(static_cast<int>(chars.size()), glyphs.frame_count());
  for (int i = 0; i < n; ++i) {
    // A character listed twice keeps its first frame.
    f.glyphs_.try_emplace(chars[static_cast<std::size_t>(i)], measure(glyphs, i));
  }
  return f;
}

Font Font::from_range(const Sprite& glyphs, char32_t first, int separation) {
  Font f;
  f.sprite_ = &glyphs;
  f.separation_ = separation;
  for (int i = 0; i < glyphs.frame_count(); ++i) {
    f.glyphs_.emplace(first + static_cast<char32_t>(i), measure(glyphs, i));
  }
  return f;
}

const Font::Glyph* Font::glyph(char32_t c) const {
  auto it = glyphs_.find(c);
  return it == glyphs_.end() ? nullptr : &it->second;
}

int Font::line_width(std::u32string_view line) const {
  int w = 0;
  int drawn = 0;
  for (char32_t c : line) {
    const Glyph* g = glyph(c);
    if (!g) continue;
    // The gap goes before every drawn glyph but the first, and skipped characters add none: widths
    // 5 and 3 with separation 1 make 9.
    if (drawn > 0) w += separation_;
    w += g->width;
    ++drawn;
  }
  return w;
}

Font::Box Font::line_ink_box(std::u32string_view line) const {
  Box box;
  int pen = 0;
  int drawn = 0;
  int right = 0, bottom = 0;
  bool any = false;
  for (char32_t c : line) {
    const Glyph* g = glyph(c);
    if (!g) continue;
    if (drawn > 0) pen += separation_;
    ++drawn;
    // A blank glyph moves the pen without touching the box: a space 2 wide, then a letter 5 wide,
    // at separation 1, give left 3 and width 5.
    if (g->height > 0) {
      if (!any) {
        box.left = pen;
        box.top = g->top;
        bottom = g->top + g->height;
      }
      box.top = std::min(box.top, g->top);
      bottom = std::max(bottom, g->top + g->height);
      right = pen + g->width;
      any = true;
    }
    pen += g->width;
  }
  if (!any) return {};
  box.width = right - box.left;
  box.height = bottom - box.top;
  return box;
}

Font::Box Font::ink_box(std::string_view text) const {
  Box box;
  bool any = false;
  int right = 0, bottom = 0;
  int line_top = 0;
  for (const std::u32string& line : lines(text)) {
    const Box b = line_ink_box(line);
    if (b.height > 0) {
      if (!any) {
        box.left = b.left;
        box.top = line_top + b.top;
      }
      box.left = std::min(box.left, b.left);
      right = std::max(right, b.left + b.width);
      // No maximum is needed, since ink stays inside its frame and each line starts a full frame
      // height lower.
      bottom = line_top + b.top + b.height;
      any = true;
    }
    line_top += line_height();
  }
  if (!any) return {};
  box.width = right - box.left;
  box.height = bottom - box.top;
  return box;
}

int Font::width(std::string_view text) const {
  int w = 0;
  for (const std::u32string& line : lines(text)) w = std::max(w, line_width(line));
  return w;
}

int Font::height(std::string_view text) const {
  return static_cast<int>(lines(text).size()) * line_height();
}

std::vector<std::u32string> Font::lines(std::string_view text) {
  // Starts with one line, so an empty text still has the height of one line, and "a#" has two.
  std::vector<std::u32string> out(1);
  for (char32_t c : decode_utf8(text)) {
    if (c == kLineBreak) {
      out.emplace_back();
    } else {
      out.back().push_back(c);
    }
  }
  return out;
}

std::u32string Font::decode_utf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07;
    } else {
      // A stray continuation byte or an invalid lead byte.
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    const auto len = static_cast<std::size_t>(extra) + 1;
    // Checked before the loop, so a sequence cut off by the end of the text is never read past it.
    bool ok = i + len <= text.size();
    for (std::size_t j = 1; ok && j < len; ++j) {
      const auto cont = static_cast<unsigned char>(text[i + j]);
      ok = (cont & 0xC0) == 0x80;
      // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
      cp = (cp << 6) | (cont & 0x3F);
    }
    if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      // A truncated or impossible sequence: replace its lead byte and resynchronise on
      // the next byte.
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

}  // namespace engine
