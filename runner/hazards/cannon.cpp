/*
 * Drives a cannon from its traits. Each step first lets `obj_link` do its part, then tests the
 * trigger box and fires at most once, then chooses sprite and mask by distance from the left edge.
 * Drawing undoes the edge swap for the eye.
 */
#include "runner/hazards/cannon.h"

#include "engine/core/room.h"
#include "runner/hazards/hazard_art.h"

namespace runner {

void cannon::on_create() {
  obj_link::on_create();
  hazard_art::set_sprite(*this, traits_.look);
  if (traits_.starts_with_cannon_mask) mask_index = hazard_art::find(*this, hazard_art::kCannon);
  image_speed = 0;
  image_index = 0;
  image_xscale = traits_.xscale;
  depth = hazard_art::kPieceDepth;
  shoot = 1;
}

bool cannon::at_edge() const {
  // The two forms differ only at x = 127 exactly: with `dot_at_edge` the cannon is already a dot
  // there, without it not yet.
  return traits_.dot_at_edge ? x <= kEdgeX : x < kEdgeX;
}

void cannon::on_step() {
  obj_link::on_step();
  engine::Room& r = room();
  if (shoot == 1 && hazard_art::runner_overlaps(*this, x + traits_.box_left, y + traits_.box_top,
                                                x + traits_.box_right, y + traits_.box_bottom)) {
    r.create(traits_.bullet(), x, y + traits_.muzzle_dy);
    image_speed = kFireSpeed;
    // Unloads the cannon, or a bullet would appear on every frame the runner stays in the box.
    shoot = 0;
  }
  if (at_edge()) {
    hazard_art::set_sprite(*this, hazard_art::kDot);
    mask_index = hazard_art::find(*this, hazard_art::kCell);
  } else {
    hazard_art::set_sprite(*this, spook == 1 ? traits_.look_spooky : traits_.look);
    // The mask comes from the plain look even when the spooky one is shown, so the collision shape
    // stays the same.
    mask_index = hazard_art::find(*this, traits_.look);
  }
}

void cannon::on_animation_end() {
  image_speed = 0;
  image_index = 0;
}

void cannon::on_draw(engine::Canvas& canvas) {
  const engine::Sprite* dot = hazard_art::find(*this, hazard_art::kDot);
  // With the dot as its sprite, the cannon's look is drawn by hand instead, and `sprite_index`
  // stays untouched for the collision side.
  if (sprite_index && sprite_index != dot) {
    draw_self(canvas);
    return;
  }
  const engine::Sprite* look = hazard_art::find(*this, spook == 1 ? traits_.look_spooky : traits_.look);
  if (look) hazard_art::draw_as(canvas, *this, *look);
}

}  // namespace runner
