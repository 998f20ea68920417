/*
 * Does all its damage at creation: haptic, sound, then the removal of nearby obj_link pieces and a
 * camera jolt. After that only the animation is left to play.
 */
#include "runner/hazards/obj_explosion.h"

#include <vector>

#include "engine/core/room.h"
#include "runner/game.h"
#include "runner/hazards/hazard_art.h"
#include "runner/init_audio.h"
#include "runner/obj_cam.h"
#include "runner/obj_game.h"
#include "runner/world/obj_link.h"

namespace runner {

void obj_explosion::on_create() {
  Parent::on_create();
  engine::Room& r = room();
  game(r).services.haptics->play(kHaptic);
  if (obj_game* g = controller(r)) play_slot(*g, sound_explosion);
  hazard_art::set_sprite(*this, hazard_art::kExplosion);
  image_index = 0;
  image_speed = kBurstSpeed;
  depth = hazard_art::kExplosionDepth;

  // Pieces are collected first and destroyed afterwards, so the room's list does not change while
  // each walks it.
  std::vector<engine::Instance*> caught;
  r.each<obj_link>([&](obj_link& piece) {
    const double dx = piece.x - x, dy = piece.y - y;
    // Measured between positions, not shapes: an offset of (128, 0) is caught, while (100, 80)
    // gives 16400 against 16384 and is spared.
    if (dx * dx + dy * dy <= kReach * kReach) caught.push_back(&piece);
  });
  for (engine::Instance* piece : caught) r.destroy(*piece);

  // A look, so it draws from the effects generator and never changes the course.
  if (obj_cam* cam = carrier(r)) {
    cam->x += r.fx_rng().range(-kJolt, kJolt);
    cam->y += r.fx_rng().range(-kJolt, kJolt);
  }
}

void obj_explosion::on_animation_end() {
  room().destroy(*this);
}

}  // namespace runner
