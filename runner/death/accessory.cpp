#include "runner/death/accessory.h"

#include "engine/core/room.h"
#include "runner/death/obj_player_ghost.h"
#include "runner/game.h"
#include "runner/obj_player.h"

namespace runner {

void swing(Accessory& s) {
  if (s.c == 0) {
    s.b += 1;
    if (s.b >= kSwingAmplitude) s.c = 1;
  } else if (s.b > -kSwingAmplitude) {
    s.b -= 1;
  } else {
    s.c = 0;
  }
}

obj_player_ghost* ghost_of(const engine::Instance& self) {
  return self.room().first<obj_player_ghost>();
}

void start_accessory(engine::Instance& self, Accessory& s, const char* sprite_name) {
  self.sprite_index = sprite(self.room(), sprite_name);
  self.image_xscale = self.image_yscale = kPlayerScale;
  self.image_speed = 0;
  self.depth = kAccessoryDepth;
  s = Accessory{};
  s.ox = self.x;
}

}  // namespace runner
