#pragma once
// The lava piece a fireball leaper makes where it rests; it closes the pool around it.

#include "runner/terrain/obj_lava.h"
#include "runner/terrain/obj_water_link.h"

namespace runner {

class obj_lava2 : public liquid_surface<LavaLook, obj_lava, true> {
 public:
  static constexpr std::string_view kTypeName = "obj_lava2";
  using Parent = obj_water_link;
};

}  // namespace runner
