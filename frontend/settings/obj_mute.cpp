/*
 * Uses one value, p, as the button's frame, the saved setting and the master gain, which is why it
 * must stay 0 or 1.
 */
#include "frontend/settings/obj_mute.h"

#include "frontend/settings/obj_settings.h"
#include "runner/save_files.h"

namespace frontend {

obj_mute::obj_mute()
    : PanelControl(
          {.sprite = "s_mute", .pressed_frame = -1, .trigger = Trigger::press_on, .start_below = false}, 0,
          kControlBottomRow) {}

void obj_mute::on_create() {
  PanelControl::on_create();
  if (const obj_settings* s = panel()) p = runner::save::read_flag(s->sett, "audio", 1);
  image_index = p;
}

void obj_mute::apply() {
  image_index = p;
  room().audio().set_master_gain(p);
}

// The gain is set again every step, so a different gain set elsewhere lasts only until this
// button's next step.
void obj_mute::on_step() {
  PanelControl::on_step();
  apply();
}

void obj_mute::act() {
  p = 1 - p;
  if (obj_settings* s = panel()) s->sett.set("audio", p);
  // At once, so the click of this very press is already silent.
  apply();
}

}  // namespace frontend
