#pragma once
// Water surface, kind 21: a pool chunks place.

#include "runner/terrain/obj_water_link.h"

namespace runner {

class obj_water : public liquid_surface<WaterLook, obj_water, false> {
 public:
  static constexpr std::string_view kTypeName = "obj_water";
  using Parent = obj_water_link;
};

}  // namespace runner
