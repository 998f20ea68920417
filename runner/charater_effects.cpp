#include "runner/charater_effects.h"

#include "runner/game.h"
#include "runner/init_audio.h"
#include "runner/obj_game.h"

namespace runner {

void charater_effects(obj_game& g, int on) {
  const std::string& id = g.c[static_cast<std::size_t>(g.selected)];
  (void)id;
  if (on == 1) {
    // Characters without effects of their own run with the default sounds and no music.
    for (int slot = 0; slot <= 6; ++slot)
      g.audio[static_cast<std::size_t>(slot)] = sound(g.room(), kSlotDefaults[static_cast<std::size_t>(slot)]);
    for (int slot = 7; slot <= 9; ++slot) g.audio[static_cast<std::size_t>(slot)] = nullptr;
  }
}

}  // namespace runner
