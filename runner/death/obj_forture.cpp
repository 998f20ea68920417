/*
 * Eases the paper into view and then opens it: the step event moves the numbers, and the draw
 * event only reads them. The fortune is picked once at creation, and its index later tells the
 * draw whether to show the picture or text.
 */
#include "runner/death/obj_forture.h"

#include "engine/core/room.h"
#include "runner/death/fortunes.h"
#include "runner/game.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"

namespace runner {

void obj_forture::on_create() {
  engine::Room& r = room();
  // Which fortune comes out is a look, not a part of the game's course.
  entry = r.fx_rng().irandom(kFortuneCount - 1);
  str = std::string(kFortunes[static_cast<std::size_t>(entry)].text);
  a = 0;
  xx = 0;
  xxx = 0;
  depth = kPaperDepth;
}

void obj_forture::on_step() {
  engine::Room& r = room();
  const engine::View& v = r.view(1);
  const double middle = v.y + v.h / 2;
  y += (middle - y) * kPaperEase;
  // Easing never quite closes the gap, so coming within 5 px counts as arrived. The flag is set
  // even when the sound is not found.
  if (y > middle - kPaperArrived) {
    if (a == 0) {
      if (const engine::Sound* gong = sound(r, "snd_gong")) r.audio().play(*gong, kGongPriority, false);
      a = 1;
    }
    xx += (kHalvesApart - xx) * kHalvesEase;
    // Copies the halves' offset until it passes 200: 40, 76, 108.4, 137.6, 163.8, 187.4, then
    // 208.7, where the strip stays while the halves go on towards 400.
    if (xxx < kStripFull) xxx = xx;
  }
  x = v.x + v.w / 2;
}

void obj_forture::on_draw(engine::Canvas& canvas) {
  engine::Room& r = room();
  const obj_game* g = controller(r);
  const bool soul = kFortunes[static_cast<std::size_t>(entry)].soul;
  if (soul) {
    canvas.fill_rect(x - xxx, y - kSoulStripHalfHeight, x + xxx, y + kSoulStripHalfHeight, engine::kWhite);
    if (xxx > kStripShowsText) {
      if (const engine::Sprite* s = sprite(r, "s_soul"))
        canvas.draw_sprite(*s, 0, x, y, kSoulScale, kSoulScale);
    }
  } else if (g) {
    // Text at scale 4 stands twice its scale-1 height above and below the middle.
    const double half = 2.0 * g->fonts.font_ex_small.height(str) + kStripMargin;
    canvas.fill_rect(x - xxx, y - half, x + xxx, y + half, engine::kWhite);
    if (xxx > kStripShowsText) {
      engine::TextStyle style;
      style.font = &g->fonts.font_ex_small;
      style.halign = engine::HAlign::center;
      style.valign = engine::VAlign::middle;
      style.xscale = style.yscale = kTextScale;
      canvas.draw_text(x, y, str, style);
    }
  }
  // Drawn last, so the halves cover the strip's ends.
  if (const engine::Sprite* halves = character_sprite(r, "fortune", true)) {
    // At least 1, so the remainder below never divides by zero; a one-frame sprite shows frame 0
    // on both sides.
    const int n = std::max(1, halves->frame_count());
    canvas.draw_sprite(*halves, 0, x - xx, y, kHalvesScale, kHalvesScale);
    canvas.draw_sprite(*halves, 1 % n, x + xx, y, kHalvesScale, kHalvesScale);
  }
}

}  // namespace runner
