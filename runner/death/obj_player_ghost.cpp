/*
 * Creates the rising ghost, plays its sound and brings up the retry button at the ghost's
 * position.
 */
#include "runner/death/obj_player_ghost.h"

#include "runner/game.h"
#include "runner/init_audio.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"

namespace runner {

void obj_player_ghost::on_create() {
  engine::Room& r = room();
  sprite_index = sprite(r, "s_player_ghost");
  image_xscale = image_yscale = kPlayerScale;
  image_speed = kGhostAnimation;
  depth = kGhostDepth;
  // Negative because y grows downwards.
  vspeed = -kGhostRise;
  if (obj_game* g = controller(r)) play_slot(*g, sound_ghost);
  // The results screen builds itself from its retry button.
  if (const auto& make = game(r).front_end.make_retry_button) {
    // The front end's hook comes first; without it the button type is looked up by name, and if
    // that is not registered either, no button is made.
    make(r, x, y);
  } else if (auto retry = engine::TypeRegistry::get().find("btn_retry")) {
    r.create(*retry, x, y);
  }
}

void obj_player_ghost::on_outside_view(int view) {
  if (view == 1) room().destroy(*this);
}

}  // namespace runner
