/*
 * Moves one page through three phases: easing in from below the view, scrolling under the pointer,
 * and sliding out. The controller's credits flag picks the phase each step, and `stick` latches
 * once the page has arrived. Drawing turns that state into `yy`, the top that the rows hang from
 * and that the link buttons read in their own steps, so they follow the top as last drawn.
 */
#include "frontend/credits/obj_credits_text.h"

#include <algorithm>

#include "frontend/credits/credits_content.h"
#include "frontend/credits/obj_t_gulm.h"
#include "frontend/credits/obj_t_vindo.h"
#include "frontend/settings/obj_policy.h"
#include "frontend/settings/obj_support.h"
#include "frontend/view_terms.h"
#include "runner/game.h"
#include "runner/obj_game.h"

namespace frontend {

namespace {
constexpr double kEase = 1.0 / 10.0;
constexpr double kRowScale = 4;
constexpr double kLogoScale = 4;
// The rows, below the page's drawn top (px).
constexpr double kLogoRow = 54;
constexpr double kVersionRow = 128;
constexpr double kFirstNameRow = 228;
constexpr double kFirstRoleRow = 288;
constexpr double kSecondNameRow = 448;
// The link buttons' rows, 348 and 568, sit 60 below the role rows 288 and 508, so moving a role
// row means moving its button's row too.
constexpr double kSecondRoleRow = 508;
constexpr double kToolsTitleRow = 778;
constexpr double kToolsRow = 828;
constexpr double kSoundTitleRow = 938;
constexpr double kSoundRow = 988;
constexpr double kSymbolRow = 1098;
constexpr double kSymbolLeft = -20;
constexpr double kSymbolRight = 210;
const engine::Color kSheetColour = engine::Color::rgb(28, 20, 38);
constexpr double kSheetAlpha = 0.82;
}  // namespace

void obj_credits_text::on_create() {
  engine::Room& r = room();
  const ViewTerms v = view_terms(r);
  x = v.CX;
  y = v.B + kCreditsBelow;
  yy = y;
  yp = v.T;
  last_pointer_y = r.pointer_y();
  depth = kCreditsDepth;
  r.create<obj_t_vindo>(x, yy + kFirstLinkRow);
  r.create<obj_t_gulm>(x, yy + kSecondLinkRow);
}

void obj_credits_text::on_step() {
  const runner::obj_game* g = runner::controller(room());
  x = view_terms(room()).CX;
  if (g && g->screen.credits) {
    // Easing covers a tenth of the remaining gap per step, so `y` nears 50 without landing on it;
    // the threshold of 51 is what ends the entry.
    if (stick == 0 && y > kCreditsArrived) {
      y += (kCreditsBanner - y) * kEase;
    } else {
      stick = 1;
      scroll();
    }
  } else {
    slide_out();
  }
}

void obj_credits_text::scroll() {
  engine::Room& r = room();
  const ViewTerms v = view_terms(r);
  const engine::FrameInput& in = r.input();
  height = v.portrait ? kCreditsHeightPortrait : kCreditsHeightLandscape;
  const double py = r.pointer_y();
  // A new press can land far from the last pointer position; taking it as the reference makes the
  // first drag step zero instead of a jump.
  if (in.pointer_pressed) last_pointer_y = py;
  if (in.pointer_held) {
    dragy = py - last_pointer_y;
  } else {
    dragy *= kCreditsCoast;
  }
  offset += dragy;
  last_pointer_y = py;
  offset = std::min(offset, 0.0);
  // The page's end stops at the view's bottom; a page shorter than the view stays at its top.
  const double room_below = v.H - yp - banner_height;
  // With a view 1000 high, `yp` 0 and a banner of 50, 950 is left; the portrait height 1258 then
  // keeps `offset` between -308 and 0.
  offset = height > room_below ? std::max(offset, -height + room_below) : 0;
}

void obj_credits_text::slide_out() {
  engine::Room& r = room();
  const ViewTerms v = view_terms(r);
  // The easing target lies 10 px beyond the point that counts as gone, since easing towards the
  // exact mark would never cross it.
  if (y < v.H + kCreditsGoneBelow) {
    y += (v.H + kCreditsBelow - y) * kEase;
    return;
  }
  auto remove = [&r](engine::Instance& i) { r.destroy(i); };
  r.each<obj_t_vindo>(remove);
  r.each<obj_t_gulm>(remove);
  r.destroy(*this);
  const runner::obj_game* g = runner::controller(r);
  // The two settings objects are created only if the game is in settings mode by now; the counts
  // prevent duplicates.
  if (!g || g->screen.game_mode != runner::mode_settings) return;
  if (r.count<obj_policy>() == 0) r.create<obj_policy>(0, 0);
  if (r.count<obj_support>() == 0) r.create<obj_support>(0, 0);
}

void obj_credits_text::on_draw(engine::Canvas& canvas) {
  const engine::Room& r = room();
  const runner::obj_game* g = runner::controller(r);
  const ViewTerms v = view_terms(r);
  // A page being closed shows its top again as it slides down.
  yy = stick == 1 && g && g->screen.credits ? v.T + yp + banner_height + offset : y;
  // `yy` is already updated here, so the link buttons keep following even in a frame without a
  // controller.
  if (!g) return;
  // A dark sheet under the page, so its white text reads over any sky.
  canvas.fill_rect(v.L, yy - banner_height, v.L + v.W, std::max(yy + height, v.B), kSheetColour, kSheetAlpha);
  if (const engine::Sprite* logo = runner::sprite(r, "s_logo"))
    canvas.draw_sprite(*logo, 0, x, yy + kLogoRow, kLogoScale, kLogoScale);
  auto row = [&](double below, const engine::Font& font, std::string_view text) {
    canvas.draw_text(x, yy + below, text,
                     {&font, engine::HAlign::center, engine::VAlign::top, kRowScale, kRowScale});
  };
  const engine::Font& big = g->fonts.font_big;
  const engine::Font& small = g->fonts.font_ex_small_w;
  row(kVersionRow, small, credits::kVersion);
  row(kFirstNameRow, big, credits::kFirstMaker);
  row(kFirstRoleRow, small, credits::kFirstRole);
  row(kSecondNameRow, big, credits::kSecondMaker);
  row(kSecondRoleRow, small, credits::kSecondRole);
  row(kToolsTitleRow, big, credits::kToolsTitle);
  row(kToolsRow, small, credits::kTools);
  row(kSoundTitleRow, big, credits::kSoundTitle);
  row(kSoundRow, small, credits::kSounds);
  if (const engine::Sprite* sym = runner::sprite(r, "s_sym")) {
    canvas.draw_sprite(*sym, 1, x + kSymbolLeft, yy + kSymbolRow);
    canvas.draw_sprite(*sym, 0, x + kSymbolRight, yy + kSymbolRow);
  }
}

}  // namespace frontend
