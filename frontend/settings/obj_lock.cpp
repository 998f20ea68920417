/*
 * Shows and switches the orientation lock. The button's p knows only free or locked, while the
 * saved value also tells which orientation was locked, so act works out that value and hands it to
 * the panel's map, the controller and the platform.
 */
#include "frontend/settings/obj_lock.h"

#include "frontend/settings/obj_settings.h"
#include "runner/game.h"
#include "runner/obj_game.h"
#include "runner/save_files.h"

namespace frontend {

obj_lock::obj_lock()
    : PanelControl(
          {.sprite = "s_lock", .pressed_frame = -1, .trigger = Trigger::press_on, .start_below = false},
          -kControlColumn, kControlBottomRow) {}

void obj_lock::on_create() {
  PanelControl::on_create();
  // Portrait and landscape locks both become 1 here; only lock_free gives 0. Without a panel p
  // keeps its initial 0.
  if (const obj_settings* s = panel())
    p = runner::save::read_int(s->sett, "lock", runner::lock_free, runner::lock_landscape,
                               runner::lock_free) == runner::lock_free
            ? 0
            : 1;
  image_index = p;
}

void obj_lock::on_step() {
  PanelControl::on_step();
  image_index = p;
}

void obj_lock::act() {
  engine::Room& r = room();
  runner::Game& host = runner::game(r);
  p = 1 - p;
  image_index = p;
  // Pressed while free in portrait, p becomes 1 and lock becomes lock_portrait; the next press
  // gives lock_free, whatever the orientation.
  const runner::OrientationLock lock =
      p == 0 ? runner::lock_free : (host.port ? runner::lock_portrait : runner::lock_landscape);
  if (obj_settings* s = panel()) s->sett.set("lock", lock);
  if (runner::obj_game* g = runner::controller(r)) g->display.lock = lock;
  host.services.platform->set_orientation_lock(p == 1);
}

}  // namespace frontend
