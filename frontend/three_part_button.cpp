#include "frontend/three_part_button.h"

#include <iostream>

#include "frontend/button.h"
#include "runner/game.h"
#include "runner/init_audio.h"
#include "runner/obj_game.h"

namespace frontend {

void ThreePartButton::on_create() {
  sprite_index = runner::sprite(room(), "s_btn");
  image_speed = 0;
  // Over the credits page, under BACK when the page carries one past it.
  depth = kButtonDepth + 1;
  fit_hit_area();
}

double ThreePartButton::text_width() const {
  const runner::obj_game* g = runner::controller(room());
  return g ? g->fonts.font_ex_small_w.width(text_) * kLinkTextScale : 0;
}

void ThreePartButton::fit_hit_area() {
  image_xscale = text_width() * kLinkHitPerWidth;
  image_yscale = kLinkPartScale;
}

void ThreePartButton::press_feedback() {
  runner::game(room()).services.haptics->play(kPressHaptic);
  if (runner::obj_game* g = runner::controller(room())) runner::play_slot(*g, runner::sound_click);
  p = kLinkPressed;
}

void ThreePartButton::open_page(std::string_view url) {
  if (!runner::game(room()).services.links->open(url))
    std::cerr << "zorbel_hop: the page " << url << " was not opened\n";
}

void ThreePartButton::on_draw(engine::Canvas& canvas) {
  const runner::obj_game* g = runner::controller(room());
  const double w = text_width();
  if (sprite_index && g) {
    const engine::Sprite& s = *sprite_index;
    canvas.draw_sprite(s, 0 + p, x - (w / 2 + kLinkCapOut), y, kLinkPartScale, kLinkPartScale);
    canvas.draw_sprite_stretched(s, 3 + p, x - w / 2, y - kLinkMiddleHeight / 2, w, kLinkMiddleHeight);
    canvas.draw_sprite(s, 6 + p, x + w / 2, y, kLinkPartScale, kLinkPartScale);
    canvas.draw_text(x, y + kLinkTextScale * p, text_,
                     {&g->fonts.font_ex_small_w, engine::HAlign::center, engine::VAlign::middle,
                      kLinkTextScale, kLinkTextScale});
  }
  fit_hit_area();
  place_after_draw(w);
}

}  // namespace frontend
