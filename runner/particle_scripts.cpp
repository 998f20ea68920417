#include "runner/particle_scripts.h"

#include "runner/obj_game.h"

namespace runner {

// Particle systems arrive with the particle engine; until then a burst shows nothing.
void start_video_coin_burst(obj_game& g, double coins) {
  (void)g;
  (void)coins;
}

void end_video_coin_burst(obj_game& g) { (void)g; }

}  // namespace runner
