#pragma once
// What an explosion destroys: the hazards (spikes, poppers, floating mines, cannons, leapers
// and bullets). Never terrain, liquids, coins, markers, banners or the runner.

#include "runner/world/obj_link_change.h"

namespace runner {

class obj_link : public obj_link_change {
 public:
  static constexpr std::string_view kTypeName = "obj_link";
  using Parent = obj_link_change;
};

}  // namespace runner
