#pragma once
// A popper on the left face of a solid, popping out to the left.

#include "runner/hazards/obj_popper.h"
#include "runner/hazards/obj_spike.h"

namespace runner {

class kind_hazard_b_left : public obj_popper {
 public:
  static constexpr std::string_view kTypeName = "kind_hazard_b_left";
  using Parent = obj_popper;
  void on_create() override {
    Parent::on_create();
    image_angle = kAngleLeft;
  }
};

}  // namespace runner
