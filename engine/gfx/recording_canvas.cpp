/*
 * Stores draw calls as data instead of painting them. Each draw bumps its counter first and then,
 * if recording is on, appends an entry stamped with the current fog and blend and shifted by the
 * current offset. The queries at the end search those entries, which last until the next frame
 * begins or the list is cleared.
 */
#include "engine/gfx/recording_canvas.h"

#include <algorithm>

namespace engine {

// Drops the previous frame's entries even when recording is off. The draw counters keep running
// across frames.
void RecordingCanvas::begin_frame(int width, int height, Color clear) {
  ++frames_;
  frame_w_ = width;
  frame_h_ = height;
  clear_ = clear;
  calls_.clear();
}

// The returned reference points into the vector, so it must be filled in before the next entry is
// appended, which may move the storage.
DrawCall& RecordingCanvas::record(DrawCall::Kind kind) {
  DrawCall& c = calls_.emplace_back();
  c.kind = kind;
  c.fog = fog_;
  c.blend = blend_;
  return c;
}

DrawCall& RecordingCanvas::record_sprite(DrawCall::Kind kind, const Sprite& s, int frame, double x,
                                         double y) {
  DrawCall& c = record(kind);
  c.sprite = s.name;
  c.sprite_ptr = &s;
  c.frame = frame;
  // With an offset of 100, a world x of 130 is stored as 30.
  c.x = x - offset_x_;
  c.y = y - offset_y_;
  return c;
}

void RecordingCanvas::draw_sprite(const Sprite& s, int frame, double x, double y, double xscale,
                                  double yscale, double angle, Color tint, double alpha) {
  ++sprite_draws_;
  if (!recording_) return;
  DrawCall& c = record_sprite(DrawCall::Kind::sprite, s, frame, x, y);
  c.xscale = xscale;
  c.yscale = yscale;
  c.angle = angle;
  c.color = tint;
  c.alpha = alpha;
}

void RecordingCanvas::draw_sprite_stretched(const Sprite& s, int frame, double x, double y, double w,
                                            double h, Color tint, double alpha) {
  ++sprite_draws_;
  if (!recording_) return;
  DrawCall& c = record_sprite(DrawCall::Kind::stretched, s, frame, x, y);
  // The size shares the fields that hold a second corner for shapes, but it is a length, so the
  // offset is not applied.
  c.x2 = w;
  c.y2 = h;
  c.color = tint;
  c.alpha = alpha;
}

void RecordingCanvas::draw_sprite_part(const Sprite& sheet, int left, int top, int w, int h, double x,
                                       double y, double xscale, double yscale, Color tint, double alpha) {
  ++sprite_draws_;
  if (!recording_) return;
  DrawCall& c = record_sprite(DrawCall::Kind::part, sheet, 0, x, y);
  c.left = left;
  c.top = top;
  c.width = w;
  c.height = h;
  c.xscale = xscale;
  c.yscale = yscale;
  c.color = tint;
  c.alpha = alpha;
}

void RecordingCanvas::fill_rect(double x1, double y1, double x2, double y2, Color color, double alpha) {
  ++shape_draws_;
  if (!recording_) return;
  DrawCall& c = record(DrawCall::Kind::fill);
  c.x = x1 - offset_x_;
  c.y = y1 - offset_y_;
  // Both corners are shifted, so the rectangle keeps its size.
  c.x2 = x2 - offset_x_;
  c.y2 = y2 - offset_y_;
  c.color = color;
  c.alpha = alpha;
}

void RecordingCanvas::draw_line(double x1, double y1, double x2, double y2, double width, Color color,
                                double alpha) {
  ++shape_draws_;
  if (!recording_) return;
  DrawCall& c = record(DrawCall::Kind::line);
  c.x = x1 - offset_x_;
  c.y = y1 - offset_y_;
  c.x2 = x2 - offset_x_;
  c.y2 = y2 - offset_y_;
  c.line_width = width;
  c.color = color;
  c.alpha = alpha;
}

// Canvas::draw_text calls this before its glyph loop, so the text entry comes ahead of its sprite
// entries. The glyphs also count as sprite draws.
void RecordingCanvas::note_text(double x, double y, std::string_view text, const TextStyle& style) {
  ++text_draws_;
  if (!recording_) return;
  DrawCall& c = record(DrawCall::Kind::text);
  c.x = x - offset_x_;
  c.y = y - offset_y_;
  // The view may not outlive the call, so the entry owns a copy; the font and sprite stay borrowed
  // pointers.
  c.text = std::string(text);
  c.font = style.font;
  if (style.font) {
    c.sprite = style.font->sprite().name;
    c.sprite_ptr = &style.font->sprite();
  }
  c.halign = style.halign;
  c.valign = style.valign;
  c.xscale = style.xscale;
  c.yscale = style.yscale;
  c.color = style.color;
  c.alpha = style.alpha;
}

// An empty sprite name matches every entry of the kind. Text entries carry the name of their
// font's sprite, so they can be filtered by it too.
std::vector<DrawCall> RecordingCanvas::calls_of(DrawCall::Kind kind, std::string_view sprite) const {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls_) {
    if (c.kind == kind && (sprite.empty() || c.sprite == sprite)) out.push_back(c);
  }
  return out;
}

std::vector<std::string> RecordingCanvas::texts() const {
  std::vector<std::string> out;
  for (const DrawCall& c : calls_) {
    if (c.kind == DrawCall::Kind::text) out.push_back(c.text);
  }
  return out;
}

bool RecordingCanvas::drew_text(std::string_view text) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const DrawCall& c) { return c.kind == DrawCall::Kind::text && c.text == text; });
}

// Recorded calls and the last frame's size and clear colour are left as they are.
void RecordingCanvas::reset_counters() {
  frames_ = 0;
  sprite_draws_ = 0;
  shape_draws_ = 0;
  text_draws_ = 0;
}

}  // namespace engine
