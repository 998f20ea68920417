/*
 * Ties each control to the settings panel: its position is the panel's centre plus a fixed offset,
 * taken anew on creation and every step.
 */
#include "frontend/settings/panel_control.h"

#include "frontend/settings/obj_settings.h"
#include "runner/game.h"
#include "runner/obj_game.h"

namespace frontend {

PanelControl::PanelControl(ButtonStyle style, double dx, double dy) : Button(style), dx_(dx), dy_(dy) {}

void PanelControl::on_create() {
  Button::on_create();
  follow_panel();
}

void PanelControl::on_step() {
  follow_panel();
}

// A panel at (300, 400) puts a control with offset (106, 50) at (406, 450). Once the panel is gone
// the control stays where it last stood.
void PanelControl::follow_panel() {
  if (const obj_settings* s = panel()) {
    x = s->x + dx_;
    y = s->y + dy_;
  }
}

obj_settings* PanelControl::panel() const {
  return room().first<obj_settings>();
}

// The mode remains mode_settings while the credits are open, so they need their own test to stop
// the controls from answering.
bool PanelControl::enabled() const {
  const runner::obj_game* g = runner::controller(room());
  return g && g->screen.game_mode == runner::mode_settings && !g->screen.credits;
}

void PanelControl::on_draw(engine::Canvas& canvas) {
  draw_self(canvas);
  const runner::obj_game* g = runner::controller(room());
  if (!g) return;
  canvas.draw_text(x, y + kControlLabelBelow, label(),
                   {&g->fonts.font_ex_small, engine::HAlign::center, engine::VAlign::top, kControlLabelScale,
                    kControlLabelScale});
}

}  // namespace frontend
