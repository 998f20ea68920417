#pragma once
// The fedora of the frankfurter. It falls from above the body, swinging, and rides the ghost;
// if the ghost goes while it rides, the hat stays where it is.

#include "engine/core/instance.h"
#include "runner/death/accessory.h"

namespace runner {

class obj_fedora : public engine::Instance, public Accessory {
 public:
  static constexpr std::string_view kTypeName = "obj_fedora";
  using Parent = engine::Instance;
  void on_create() override;
  void on_step() override;
  void on_collision(engine::Instance& other) override;
  void on_outside_view(int view) override;
};

}  // namespace runner
