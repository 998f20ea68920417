/*
 * Holds the settings being edited and moves the panel that the controls stand on. Creating it also
 * makes BACK and loads the map from the game file; the controls change that map in memory, and
 * BACK writes it out. Each step eases the panel towards the middle of the view or back above it,
 * depending on the mode and the credits.
 */
#include "frontend/settings/obj_settings.h"

#include "frontend/settings/obj_back_setting.h"
#include "frontend/view_terms.h"
#include "runner/game.h"
#include "runner/obj_game.h"
#include "runner/save_files.h"

namespace frontend {

namespace {
constexpr double kEase = 1.0 / 10.0;
constexpr double kPanelHalfWidth = 200;
constexpr double kPanelHalfHeight = 150;
constexpr double kTitleScale = 4;
constexpr double kRim = 4;
const engine::Color kPanelColour = engine::Color::rgb(60, 92, 230);
const engine::Color kRimColour = engine::Color::rgb(28, 20, 38);
}  // namespace

void obj_settings::on_create() {
  engine::Room& r = room();
  const ViewTerms v = view_terms(r);
  y = v.T - kStartAbove;
  x = v.CX;
  image_speed = kAnimation;
  r.create<obj_back_setting>(v.CX, v.B + kBelowView);
  // Controls such as SOUND and LOCK read this map in their own on_create, so the panel must exist
  // before they do, or they keep their defaults.
  sett = runner::save::load_settings(runner::game(r).game_file, r.clock().now(), r.rng());
}

void obj_settings::on_step() {
  const runner::obj_game* g = runner::controller(room());
  const ViewTerms v = view_terms(room());
  // The camera stands at the room's top in the settings, so half the view's height is the
  // view's middle.
  const bool open = g && g->screen.game_mode == runner::mode_settings && !g->screen.credits;
  const double target = open ? v.H / 2 : v.T - kHiddenAbove;
  // Covers a tenth of what is left each step: from -100 to a target of 300 it moves 40 to -60,
  // then 36 to -24, slowing down without overshooting.
  y += (target - y) * kEase;
  x = v.CX;
}

void obj_settings::on_draw(engine::Canvas& canvas) {
  const runner::obj_game* g = runner::controller(room());
  // The larger rim rectangle goes first, so that the panel drawn over it leaves a border of kRim
  // on each side.
  canvas.fill_rect(x - kPanelHalfWidth - kRim, y - kPanelHalfHeight - kRim, x + kPanelHalfWidth + kRim,
                   y + kPanelHalfHeight + kRim, kRimColour);
  canvas.fill_rect(x - kPanelHalfWidth, y - kPanelHalfHeight, x + kPanelHalfWidth, y + kPanelHalfHeight,
                   kPanelColour);
  if (g)
    canvas.draw_text(
        x, y - kPanelHalfHeight + 40, "SETTINGS",
        {&g->fonts.font_big, engine::HAlign::center, engine::VAlign::middle, kTitleScale, kTitleScale});
}

}  // namespace frontend
