/*
 * Stands a new floor spike upright, then may change it into the corn chip if the selected
 * character matches and no spike has set the flag yet.
 */
#include "runner/hazards/obj_spike_2.h"

#include "engine/core/room.h"
#include "runner/game.h"
#include "runner/hazards/obj_cornchip_spike.h"
#include "runner/obj_game.h"

namespace runner {

void obj_spike_2::on_create() {
  Parent::on_create();
  image_angle = kAngleUp;
  engine::Room& r = room();
  obj_game* g = controller(r);
  if (!g || g->effects.corn) return;
  const auto who = static_cast<std::size_t>(g->chars.selected);
  if (who >= g->chars.c.size() || g->chars.c[who] != kCornChipCharacter) return;
  if (r.rng().irandom(kCornChipOdds - 1) != 0) return;
  // Set before the change, so later spikes return early without rolling.
  g->effects.corn = true;
  r.change<obj_cornchip_spike>(*this, true);
}

}  // namespace runner
