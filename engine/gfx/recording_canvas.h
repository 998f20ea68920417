#pragma once
// A canvas that draws nothing. It counts every call and, while recording is on, keeps each
// one as it would reach the screen (the offset already applied), so tests can read what a
// draw event painted. Texts are kept once as a text entry and then as the glyph sprite
// draws they are made of. Recording is off by default, which costs next to nothing.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/canvas.h"

namespace engine {

struct DrawCall {
  enum class Kind { sprite, stretched, part, fill, line, text };
  Kind kind = Kind::sprite;

  // sprite, stretched, part: the sprite drawn (its name, and the sprite itself).
  std::string sprite;
  const Sprite* sprite_ptr = nullptr;
  int frame = 0;  // part: always 0
  // Screen position: sprite the origin, stretched and part the top-left corner, fill and
  // line the first corner or end, text the anchor point.
  double x = 0, y = 0;
  // stretched: the size; fill and line: the second corner or end.
  double x2 = 0, y2 = 0;
  double xscale = 1, yscale = 1;
  double angle = 0;
  int left = 0, top = 0, width = 0, height = 0;  // part: source area
  double line_width = 0;
  Color color = kWhite;  // the tint, or the fill or line colour
  double alpha = 1;
  bool fog = false;
  Blend blend = Blend::normal;

  std::string text;  // text: as given, "#" included
  const Font* font = nullptr;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
};

class RecordingCanvas final : public Canvas {
 public:
  explicit RecordingCanvas(bool recording = false) : recording_(recording) {}

  void set_recording(bool on) { recording_ = on; }
  bool recording() const { return recording_; }

  void begin_frame(int width, int height, Color clear) override;
  void draw_sprite(const Sprite& s, int frame, double x, double y, double xscale = 1, double yscale = 1,
                   double angle = 0, Color tint = kWhite, double alpha = 1) override;
  void draw_sprite_stretched(const Sprite& s, int frame, double x, double y, double w, double h,
                             Color tint = kWhite, double alpha = 1) override;
  void draw_sprite_part(const Sprite& sheet, int left, int top, int w, int h, double x, double y,
                        double xscale = 1, double yscale = 1, Color tint = kWhite, double alpha = 1) override;
  void fill_rect(double x1, double y1, double x2, double y2, Color color, double alpha = 1) override;
  void draw_line(double x1, double y1, double x2, double y2, double width, Color color,
                 double alpha = 1) override;

  // The calls recorded since the last begin_frame (or clear), in order.
  const std::vector<DrawCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }
  // Recorded calls of one kind, optionally only those of the named sprite.
  std::vector<DrawCall> calls_of(DrawCall::Kind kind, std::string_view sprite = {}) const;
  // The recorded texts, in the order they were drawn.
  std::vector<std::string> texts() const;
  bool drew_text(std::string_view text) const;

  // Counters since construction; they run whether recording is on or not.
  std::size_t frames() const { return frames_; }
  std::size_t sprite_draws() const { return sprite_draws_; }  // sprite, stretched and part
  std::size_t shape_draws() const { return shape_draws_; }    // fills and lines
  std::size_t text_draws() const { return text_draws_; }
  std::size_t draws() const { return sprite_draws_ + shape_draws_; }
  void reset_counters();

  // The last frame begun.
  int frame_width() const { return frame_w_; }
  int frame_height() const { return frame_h_; }
  Color clear_color() const { return clear_; }

 protected:
  void note_text(double x, double y, std::string_view text, const TextStyle& style) override;

 private:
  DrawCall& record(DrawCall::Kind kind);
  DrawCall& record_sprite(DrawCall::Kind kind, const Sprite& s, int frame, double x, double y);

  bool recording_;
  std::vector<DrawCall> calls_;
  std::size_t frames_ = 0;
  std::size_t sprite_draws_ = 0;
  std::size_t shape_draws_ = 0;
  std::size_t text_draws_ = 0;
  int frame_w_ = 0;
  int frame_h_ = 0;
  Color clear_ = kBlack;
};

}  // namespace engine
