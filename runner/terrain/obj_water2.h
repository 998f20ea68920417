#pragma once
// The water piece a fish leaper makes where it rests; it closes the pool around it.

#include "runner/terrain/obj_water.h"
#include "runner/terrain/obj_water_link.h"

namespace runner {

class obj_water2 : public liquid_surface<WaterLook, obj_water, true> {
 public:
  static constexpr std::string_view kTypeName = "obj_water2";
  using Parent = obj_water_link;
};

}  // namespace runner
