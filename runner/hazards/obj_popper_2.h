#pragma once
// A popper hanging under a solid, pointing down.

#include "runner/hazards/obj_popper.h"
#include "runner/hazards/obj_spike.h"

namespace runner {

class obj_popper_2 : public obj_popper {
 public:
  static constexpr std::string_view kTypeName = "obj_popper_2";
  using Parent = obj_popper;
  void on_create() override {
    Parent::on_create();
    image_angle = kAngleDown;
  }
};

}  // namespace runner
