#pragma once
// The cereal killer's knife. It falls from beside the body, turning, and rides the ghost;
// it goes when the ghost goes.

#include "runner/death/accessory.h"

namespace runner {

class obj_knife : public obj_accessory {
 public:
  static constexpr std::string_view kTypeName = "obj_knife";
  using Parent = obj_accessory;
  void on_create() override;
  void on_step() override;
};

}  // namespace runner
