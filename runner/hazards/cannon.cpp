#include "runner/hazards/cannon.h"

#include "engine/core/room.h"
#include "runner/hazards/hazard_art.h"

namespace runner {

void cannon::on_create() {
  obj_link::on_create();
  hazard_art::set_sprite(*this, spec_.look);
  if (spec_.starts_with_cannon_mask) mask_index = hazard_art::find(*this, hazard_art::kCannon);
  image_speed = 0;
  image_index = 0;
  image_xscale = spec_.xscale;
  depth = hazard_art::kPieceDepth;
  shoot = 1;
}

bool cannon::at_edge() const {
  return spec_.dot_at_edge ? x <= kEdgeX : x < kEdgeX;
}

void cannon::on_step() {
  obj_link::on_step();
  engine::Room& r = room();
  if (shoot == 1 && hazard_art::runner_overlaps(*this, x + spec_.box_left, y + spec_.box_top,
                                                x + spec_.box_right, y + spec_.box_bottom)) {
    r.create(spec_.bullet(), x, y + spec_.muzzle_dy);
    image_speed = kFireSpeed;
    shoot = 0;
  }
  if (at_edge()) {
    hazard_art::set_sprite(*this, hazard_art::kDot);
    mask_index = hazard_art::find(*this, hazard_art::kCell);
  } else {
    hazard_art::set_sprite(*this, spook == 1 ? spec_.look_spooky : spec_.look);
    mask_index = hazard_art::find(*this, spec_.look);
  }
}

void cannon::on_animation_end() {
  image_speed = 0;
  image_index = 0;
}

void cannon::on_draw(engine::Canvas& canvas) {
  const engine::Sprite* dot = hazard_art::find(*this, hazard_art::kDot);
  if (sprite_index && sprite_index != dot) {
    draw_self(canvas);
    return;
  }
  const engine::Sprite* look = hazard_art::find(*this, spook == 1 ? spec_.look_spooky : spec_.look);
  if (look) hazard_art::draw_as(canvas, *this, *look);
}

}  // namespace runner
