#pragma once
// The corn chip: a floor spike in disguise. It is lethal like every spike, but the recorder
// does not know it, so a replayed column holds nothing in its place.

#include "runner/hazards/obj_spike.h"

namespace runner {

class obj_cornchip_spike : public obj_spike {
 public:
  static constexpr std::string_view kTypeName = "obj_cornchip_spike";
  using Parent = obj_spike;

  // Its art has twice the detail of the other pieces, so it is drawn at half their scale to
  // fill the same cell.
  static constexpr double kScale = 2;

  void on_create() override {
    // Not the spike's own creation: the chip keeps the floor spike's upright angle.
    obj_link::on_create();
    hazard_art::set_sprite(*this, hazard_art::kCornChip);
    image_speed = 0;
    image_xscale = kScale;
    image_yscale = kScale;
  }
};

}  // namespace runner
