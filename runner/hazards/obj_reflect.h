#pragma once
// The leap marker: the top of a leaper's leap, in the leaper's column. It has no behaviour
// of its own and is never seen; its shape covers its cell.

#include "runner/hazards/hazard_art.h"
#include "runner/world/obj_move.h"

namespace runner {

class obj_reflect : public obj_move {
 public:
  static constexpr std::string_view kTypeName = "obj_reflect";
  using Parent = obj_move;
  void on_create() override {
    Parent::on_create();
    hazard_art::set_sprite(*this, hazard_art::kMarker);
    image_speed = 0;
    visible = false;
  }
};

}  // namespace runner
