#pragma once
// The fedora of the frankfurter. It falls from above the body, swinging, and rides the ghost;
// if the ghost goes while it rides, the hat stays where it is.

#include "runner/death/accessory.h"

namespace runner {

class obj_fedora : public obj_accessory {
 public:
  static constexpr std::string_view kTypeName = "obj_fedora";
  using Parent = obj_accessory;
  void on_create() override;
  void on_step() override;
};

}  // namespace runner
