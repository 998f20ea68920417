#pragma once
// A popper on the right face of a solid, popping out to the right.

#include "runner/hazards/obj_popper.h"
#include "runner/hazards/obj_spike.h"

namespace runner {

class kind_hazard_b_right : public obj_popper {
 public:
  static constexpr std::string_view kTypeName = "kind_hazard_b_right";
  using Parent = obj_popper;
  void on_create() override {
    Parent::on_create();
    image_angle = kAngleRight;
  }
};

}  // namespace runner
