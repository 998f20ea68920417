#pragma once
// Lava surface, kind 23: a pool chunks place.

#include "runner/terrain/obj_water_link.h"

namespace runner {

class obj_lava : public liquid_surface<LavaLook, obj_lava, false> {
 public:
  static constexpr std::string_view kTypeName = "obj_lava";
  using Parent = obj_water_link;
};

}  // namespace runner
