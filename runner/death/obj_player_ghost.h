#pragma once
// The ghost that rises out of the death body at its first landing and opens the results
// screen. Accessories that touch it ride away on it.

#include "engine/core/instance.h"

namespace runner {

inline constexpr double kGhostRise = 5;  // px per frame
inline constexpr double kGhostAnimation = 0.25;
inline constexpr int kGhostDepth = -11;  // over the body

class obj_player_ghost : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_player_ghost";
  using Parent = engine::Instance;
  void on_create() override;
  void on_outside_view(int view) override;
};

}  // namespace runner
