/*
 * Keeps a labelled vertical bar level with the runner while the world scroll carries it sideways,
 * and destroys it once its x falls below zero. The label is built once at creation from the
 * controller's run data, and each draw measures that text to size the bubble behind it.
 */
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
const engine::Color kBarColour = engine::Color::rgb(255, 214, 64);
}  // namespace

void obj_hi_banner::on_create() {
  obj_move::on_create();
  image_speed = 0;
  depth = -15;
  if (const obj_game* g = controller(room())) {
    // Equality still counts as BEST: at distance 40 with hi_score 40 the label reads BEST, at 41
    // it shows next_star.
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
  const double w = g->fonts.font_ex_small.width(text) * kTextScale;
  // Frame 1 is stretched so that the rows above its origin fill 44 px: 15 rows with the origin at
  // 10 give 44 * 15 / 10 = 66.
  if (const engine::Sprite* bubble = sprite(room(), "s_nofi")) {
    canvas.draw_sprite(*bubble, 0, x - w - kBarHalfWidth, y + kBubbleHalfHeight, kTextScale, kTextScale);
    // The bubble's rows stand above its origin; those below it are the pointer's.
    if (bubble->frame_count() > 1 && bubble->yorigin > 0)
      canvas.draw_sprite_stretched(*bubble, 1, x - w - kBarHalfWidth, y - kBubbleHalfHeight, w,
                                   2 * kBubbleHalfHeight * bubble->height / bubble->yorigin);
  }
  canvas.fill_rect(x - kBarHalfWidth, 0, x + kBarHalfWidth, room().height(), kBarColour);
  engine::TextStyle style{&g->fonts.font_ex_small, engine::HAlign::right, engine::VAlign::middle, kTextScale,
                          kTextScale};
  canvas.draw_text(x - kBarHalfWidth, y - 4, text, style);
}

}  // namespace runner
