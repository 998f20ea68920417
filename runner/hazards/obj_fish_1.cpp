/*
 * Runs the endless leap: with no trigger to wait for, landing only resets the state and the next
 * step rises again.
 */
#include "runner/hazards/obj_fish_1.h"

namespace runner {

void obj_fish_1::on_step() {
  obj_link::on_step();
  if (up == 1) {
    brake();
    play_leap_sound();
    vspeed = -spd;
  } else {
    speed_up();
    vspeed = spd;
    if (y >= start_y) {
      vspeed = 0;
      up = 1;
      image_angle = 0;
      a_p = 1;
      a_w = 1;
    }
  }
  if (top_within(kTopWithin)) up = 0;
  leave_at_edge();
}

}  // namespace runner
