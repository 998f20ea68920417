#pragma once
// The drawing surface that draw events paint on. World draws are offset by the view;
// screen-overlay draws are not. Back ends: an SDL renderer (window or off-screen) and a
// recording null canvas for tests.

#include <string>
#include <string_view>

#include "engine/gfx/color.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"

namespace engine {

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };
enum class Blend { normal, additive };
// What the alignment places: the glyphs' frames (every line as tall as the font, every
// glyph from its first visible column), or the pixels the text really shows (its ink), so
// that a text sits in the middle of a bubble whatever blank rows its glyphs carry.
enum class TextBox { frames, ink };

struct TextStyle {
  const Font* font = nullptr;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  double xscale = 1;
  double yscale = 1;
  Color color = kWhite;
  double alpha = 1;
  TextBox box = TextBox::frames;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Starts a frame of `width` x `height` pixels cleared to `clear`.
  virtual void begin_frame(int width, int height, Color clear) = 0;
  // Every later draw is shifted by (-x, -y): the view's top-left corner for world draws,
  // (0, 0) for the screen overlay.
  void set_offset(double x, double y) {
    offset_x_ = x;
    offset_y_ = y;
  }
  double offset_x() const { return offset_x_; }
  double offset_y() const { return offset_y_; }
  // While on, every sprite is drawn all black with its own alpha (silhouettes).
  void set_fog(bool black) { fog_ = black; }
  bool fog() const { return fog_; }
  void set_blend(Blend b) { blend_ = b; }
  Blend blend() const { return blend_; }

  // A frame of `s` with its origin at (x, y), scaled, then turned `angle` degrees
  // counter-clockwise about the origin.
  virtual void draw_sprite(const Sprite& s, int frame, double x, double y, double xscale = 1,
                           double yscale = 1, double angle = 0, Color tint = kWhite, double alpha = 1) = 0;
  // A frame of `s` stretched over the rectangle from (x, y), `w` x `h` (origin ignored).
  virtual void draw_sprite_stretched(const Sprite& s, int frame, double x, double y, double w, double h,
                                     Color tint = kWhite, double alpha = 1) = 0;
  // The area (left, top, w, h) of frame 0 of `sheet`, its top-left at (x, y), scaled.
  virtual void draw_sprite_part(const Sprite& sheet, int left, int top, int w, int h, double x, double y,
                                double xscale = 1, double yscale = 1, Color tint = kWhite,
                                double alpha = 1) = 0;
  virtual void fill_rect(double x1, double y1, double x2, double y2, Color color, double alpha = 1) = 0;
  virtual void draw_line(double x1, double y1, double x2, double y2, double width, Color color,
                         double alpha = 1) = 0;

  // Text in a sprite font, "#" breaking lines; built on draw_sprite, so every back end
  // lays text out the same way.
  void draw_text(double x, double y, std::string_view text, const TextStyle& style);

 protected:
  // Told of every text before its glyphs are drawn (the recording canvas keeps it, so tests
  // can read what was written); (x, y) as given, before the offset.
  virtual void note_text(double /*x*/, double /*y*/, std::string_view /*text*/, const TextStyle& /*style*/) {}

  double offset_x_ = 0;
  double offset_y_ = 0;
  bool fog_ = false;
  Blend blend_ = Blend::normal;
};

}  // namespace engine
