#pragma once
// The pancake's moustache. It falls from above the body, swinging, and rides the ghost;
// it goes when the ghost goes.

#include "engine/core/instance.h"
#include "runner/death/accessory.h"

namespace runner {

class obj_stash : public engine::Instance, public Accessory {
 public:
  static constexpr std::string_view kTypeName = "obj_stash";
  using Parent = engine::Instance;
  void on_create() override;
  void on_step() override;
  void on_collision(engine::Instance& other) override;
  void on_outside_view(int view) override;
};

}  // namespace runner
