#pragma once
// The pancake's moustache. It falls from above the body, swinging, and rides the ghost;
// it goes when the ghost goes.

#include "runner/death/accessory.h"

namespace runner {

class obj_stash : public obj_accessory {
 public:
  static constexpr std::string_view kTypeName = "obj_stash";
  using Parent = obj_accessory;
  void on_create() override;
  void on_step() override;
};

}  // namespace runner
