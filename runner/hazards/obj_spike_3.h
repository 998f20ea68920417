#pragma once
// A spike on the right face of a solid, pointing right.

#include "runner/hazards/obj_spike.h"

namespace runner {

class obj_spike_3 : public obj_spike {
 public:
  static constexpr std::string_view kTypeName = "obj_spike_3";
  using Parent = obj_spike;
  void on_create() override {
    Parent::on_create();
    image_angle = kAngleRight;
  }
};

}  // namespace runner
