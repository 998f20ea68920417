#pragma once
// A spike on the left face of a solid, pointing left.

#include "runner/hazards/obj_spike.h"

namespace runner {

class obj_spike_1 : public obj_spike {
 public:
  static constexpr std::string_view kTypeName = "obj_spike_1";
  using Parent = obj_spike;
  void on_create() override {
    Parent::on_create();
    image_angle = kAngleLeft;
  }
};

}  // namespace runner
