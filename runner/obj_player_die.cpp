#include "runner/obj_player_die.h"

#include "runner/game.h"
#include "runner/init_audio.h"
#include "runner/obj_game.h"
#include "runner/obj_shadow.h"

namespace runner {

void obj_player_die::on_changed_from(engine::Instance& old) {
  if (old.is_a<obj_player>()) static_cast<Movement&>(*this) = static_cast<obj_player&>(old);
}

void obj_player_die::on_create() {
  vsp = 0;
  grav = kGravity;
  obj_game* ctl = controller(room());
  pick_cha = ctl ? ctl->c[static_cast<std::size_t>(ctl->selected)] : "zorbel";
  g = 1;
  if (pick_cha == "zombie") {
    sprite_index = character_sprite(room(), pick_cha, false);
    image_speed = 0.25;
  } else {
    sprite_index = character_sprite(room(), pick_cha, true);
    image_index = 0;
    image_speed = 0;
  }
  if (ctl) play_slot(*ctl, sound_death);
  mask_index = sprite(room(), "s_zorbel_dead");
  image_yscale = kPlayerScale;
  room().each<obj_shadow>([this](obj_shadow& s) { room().destroy(s); });
}

void obj_player_die::on_outside_room() { room().restart_room(); }

}  // namespace runner
