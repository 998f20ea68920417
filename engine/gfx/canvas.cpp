#include "engine/gfx/canvas.h"

namespace engine {

namespace {

// How far along a span the alignment puts the anchor: 0 at the start, 1 at the end.
double anchor(HAlign a) {
  switch (a) {
    case HAlign::left:
      return 0;
    case HAlign::center:
      return 0.5;
    case HAlign::right:
      return 1;
  }
  return 0;
}

double anchor(VAlign a) {
  switch (a) {
    case VAlign::top:
      return 0;
    case VAlign::middle:
      return 0.5;
    case VAlign::bottom:
      return 1;
  }
  return 0;
}

}  // namespace

void Canvas::draw_text(double x, double y, std::string_view text, const TextStyle& style) {
  if (!style.font) return;
  note_text(x, y, text, style);
  const Font& font = *style.font;
  const Sprite& glyphs = font.sprite();
  const std::vector<std::u32string> lines = Font::lines(text);
  const double line_step = font.line_height() * style.yscale;
  const bool by_ink = style.box == TextBox::ink;
  // The block's span below its first line's top: all of its frames, or its ink.
  double span_top = 0;
  double span = static_cast<double>(lines.size()) * line_step;
  if (by_ink) {
    const Font::Box ink = font.ink_box(text);
    span_top = ink.top * style.yscale;
    span = ink.height * style.yscale;
  }
  double line_top = y - span_top - span * anchor(style.valign);
  for (const std::u32string& line : lines) {
    double lead = 0;
    double width = font.line_width(line);
    if (by_ink) {
      const Font::Box ink = font.line_ink_box(line);
      lead = ink.left;
      width = ink.width;
    }
    double pen = x - (lead + width * anchor(style.halign)) * style.xscale;
    bool first = true;
    for (char32_t c : line) {
      const Font::Glyph* g = font.glyph(c);
      if (!g) continue;
      if (!first) pen += font.separation() * style.xscale;
      first = false;
      // The glyph's first visible column lands on the pen, whatever the frame's origin.
      const double gx = pen + (glyphs.xorigin - g->left) * style.xscale;
      const double gy = line_top + glyphs.yorigin * style.yscale;
      draw_sprite(glyphs, g->frame, gx, gy, style.xscale, style.yscale, 0, style.color, style.alpha);
      pen += g->width * style.xscale;
    }
    line_top += line_step;
  }
}

}  // namespace engine
