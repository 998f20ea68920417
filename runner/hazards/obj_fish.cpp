/*
 * Runs the triggered leap, with shoot latched from the first sighting until landing, so the fall
 * is always completed.
 */
#include "runner/hazards/obj_fish.h"

#include "engine/core/room.h"

namespace runner {

void obj_fish::on_step() {
  obj_link::on_step();
  if (hazard_art::runner_overlaps(*this, x - kReach, room().view(0).y, x + kReach, y)) shoot = 1;

  if (up == 1) {
    brake();
    if (shoot == 1) {
      play_leap_sound();
      vspeed = -spd;
    }
  } else {
    speed_up();
    if (shoot == 1) vspeed = spd;
    if (y >= start_y) {
      up = 1;
      image_angle = 0;
      shoot = 0;
    }
  }
  if (top_within(kTopWithin)) up = 0;

  // On landing this runs in the same step, stopping the fall and rearing both sounds for the next
  // leap.
  if (shoot == 0) {
    a_p = 1;
    a_w = 1;
    vspeed = 0;
  }
  leave_at_edge();
}

}  // namespace runner
