/*
 * Keeps collision shape and look apart: on_step swaps the sprite to the dot near the left edge,
 * and on_draw paints the mine's look in its place.
 */
#include "runner/hazards/obj_floater.h"

#include "runner/hazards/hazard_art.h"

namespace runner {

namespace {

std::string_view real_look(const obj_floater& mine) {
  return mine.spook == 1 ? hazard_art::kFloaterSpooky : hazard_art::kFloater;
}

}  // namespace

void obj_floater::on_create() {
  Parent::on_create();
  hazard_art::set_sprite(*this, hazard_art::kFloater);
  image_speed = kBobSpeed;
  depth = hazard_art::kPieceDepth;
}

void obj_floater::on_step() {
  Parent::on_step();
  // The look is chosen anew each step, so a change of spook shows without recreating the mine.
  hazard_art::set_sprite(*this, x < kDotBelowX ? hazard_art::kDot : real_look(*this));
}

void obj_floater::on_draw(engine::Canvas& canvas) {
  const engine::Sprite* dot = hazard_art::find(*this, hazard_art::kDot);
  // Any sprite but the dot draws normally; the dot, or no sprite, falls through to the real look.
  if (sprite_index && sprite_index != dot) {
    draw_self(canvas);
    return;
  }
  if (const engine::Sprite* look = hazard_art::find(*this, real_look(*this)))
    hazard_art::draw_as(canvas, *this, *look);
}

}  // namespace runner
