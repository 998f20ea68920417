#include "frontend/bubble.h"

#include "runner/game.h"
#include "runner/obj_game.h"

namespace frontend {

namespace {

constexpr int kLeftCap = 0;
constexpr int kMiddle = 1;
constexpr int kRightCap = 2;
constexpr int kPointer = 3;
constexpr double kBubbleHeight = 44;  // px, the middle's height
constexpr double kCapDrop = 44;       // caps and pointer hang from this far above the anchor
constexpr double kTextLift = 56;      // the label's bottom stands this far above the anchor
// The small font's cell keeps two rows under its capitals, for descenders and the larger
// star marks. A label sinks by one of them, so that capitals and stars alike stand clear
// of the bubble's rim (art pixels).
constexpr double kLabelSink = 1;
// A button's bubble: its middle starts this far right of the label's left end, ends where
// the label does less the label's inset, and the right cap closes it just past the button.
constexpr double kButtonMiddleStart = 42;
constexpr double kButtonLabelRight = 44;
constexpr double kButtonRightCap = 48;
// The toast's middle reaches this far left of its left cap, and its right cap stands this
// far right of the text.
constexpr double kToastMiddleLead = 4;
constexpr double kToastRightCap = 6;

const engine::Font* small_font(const engine::Room& room) {
  const runner::obj_game* g = runner::controller(room);
  return g ? &g->fonts.font_ex_small : nullptr;
}

void draw_frame(engine::Canvas& canvas, const engine::Sprite& s, int frame, double x, double y) {
  if (frame < s.frame_count()) canvas.draw_sprite(s, frame, x, y, kBubbleScale, kBubbleScale);
}

// The middle slice stretched so that the bubble's rows (those above the origin) fill
// `height`; the rows below, there for the pointer, hang empty under it.
void draw_middle(engine::Canvas& canvas, const engine::Sprite& s, double x, double top, double w,
                 double height) {
  if (kMiddle >= s.frame_count() || s.yorigin <= 0) return;
  canvas.draw_sprite_stretched(s, kMiddle, x, top, w, height * s.height / s.yorigin);
}

}  // namespace

double label_width(const engine::Room& room, std::string_view label) {
  const engine::Font* font = small_font(room);
  return font ? font->width(label) * kBubbleScale : 0;
}

void draw_button_bubble(engine::Canvas& canvas, const engine::Room& room, double x, double y,
                        std::string_view label) {
  const engine::Font* font = small_font(room);
  const engine::Sprite* s = runner::sprite(room, "s_nofi");
  if (!font || !s) return;
  const double w = label_width(room, label);
  draw_frame(canvas, *s, kLeftCap, x - w + kButtonMiddleStart, y - kCapDrop);
  draw_middle(canvas, *s, x - w + kButtonMiddleStart, y - kCapDrop - kBubbleHeight, w, kBubbleHeight);
  draw_frame(canvas, *s, kRightCap, x + kButtonRightCap, y - kCapDrop);
  draw_frame(canvas, *s, kPointer, x, y - kCapDrop);
  canvas.draw_text(x + kButtonLabelRight, y - kTextLift + kLabelSink * kBubbleScale, label,
                   {font, engine::HAlign::right, engine::VAlign::bottom, kBubbleScale, kBubbleScale});
}

void draw_toast_bubble(engine::Canvas& canvas, const engine::Room& room, double xx, double yy,
                       std::string_view label) {
  const engine::Font* font = small_font(room);
  const engine::Sprite* s = runner::sprite(room, "s_nofi");
  if (!font || !s) return;
  const double w = label_width(room, label);
  draw_frame(canvas, *s, kLeftCap, xx - w / 2, yy - kCapDrop);
  draw_middle(canvas, *s, xx - w / 2 - kToastMiddleLead, yy - kCapDrop - kBubbleHeight, w + kToastMiddleLead,
              kBubbleHeight);
  draw_frame(canvas, *s, kRightCap, xx + w / 2 + kToastRightCap, yy - kCapDrop);
  canvas.draw_text(xx, yy - kTextLift + kLabelSink * kBubbleScale, label,
                   {font, engine::HAlign::center, engine::VAlign::bottom, kBubbleScale, kBubbleScale});
}

}  // namespace frontend
