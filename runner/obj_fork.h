#pragma once
// The fork that closes in on a runner who runs back past the recorded history. It stands
// just out of sight at the view's left edge and reaches the runner only there.

#include "engine/core/instance.h"

namespace runner {

inline constexpr double kForkStart = 300;  // px left of the view's left edge
inline constexpr double kForkReach = 400;  // it moves while the runner is this close to the edge
inline constexpr double kForkEase = 1.0 / 6.0;

class obj_fork : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_fork";
  using Parent = engine::Instance;
  void on_create() override;
  void on_step() override;
};

}  // namespace runner
