#include "runner/obj_hi_banner.h"

#include "runner/fonts.h"
#include "runner/game.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"

namespace runner {

namespace {
constexpr double kAbovePlayer = 8;
constexpr double kTextScale = 4;
constexpr double kBubbleHalfHeight = 22;
constexpr double kBarHalfWidth = 5;
// The bubble's rounded left end holds this much white inside its outline, and the text
// keeps this much white to either side, so it stands in the middle of the bubble with the
// bar closing the bubble on the right.
constexpr double kEndWhite = 8;     // px
constexpr double kTextPadding = 8;  // px
const engine::Color kBarColour = engine::Color::rgb(255, 214, 64);
}  // namespace

void obj_hi_banner::on_create() {
  obj_move::on_create();
  image_speed = 0;
  depth = -15;
  if (const obj_game* g = controller(room())) {
    text = star_glyph(g->run.star) +
           (g->run.distance <= g->run.hi_score ? std::string("BEST") : std::to_string(g->run.next_star));
  }
}

void obj_hi_banner::on_step() {
  if (const obj_player* p = runner_of(room())) y = p->y - kAbovePlayer;
  if (x < 0) room().destroy(*this);
}

void obj_hi_banner::on_draw(engine::Canvas& canvas) {
  const obj_game* g = controller(room());
  if (!g) return;
  // The bubble's middle is as wide as the text's visible pixels and their padding, less
  // the white its left end already holds.
  const double ink = g->fonts.font_ex_small.ink_box(text).width * kTextScale;
  const double w = ink + 2 * kTextPadding - kEndWhite;
  const double right = x - kBarHalfWidth;
  if (const engine::Sprite* bubble = sprite(room(), "s_nofi")) {
    canvas.draw_sprite(*bubble, 0, right - w, y + kBubbleHalfHeight, kTextScale, kTextScale);
    // The bubble's rows stand above its origin; those below it are the pointer's.
    if (bubble->frame_count() > 1 && bubble->yorigin > 0)
      canvas.draw_sprite_stretched(*bubble, 1, right - w, y - kBubbleHalfHeight, w,
                                   2 * kBubbleHalfHeight * bubble->height / bubble->yorigin);
  }
  canvas.fill_rect(x - kBarHalfWidth, 0, x + kBarHalfWidth, room().height(), kBarColour);
  engine::TextStyle style{&g->fonts.font_ex_small, engine::HAlign::center, engine::VAlign::middle, kTextScale,
                          kTextScale};
  style.box = engine::TextBox::ink;
  canvas.draw_text(right - (w + kEndWhite) / 2, y, text, style);
}

}  // namespace runner
