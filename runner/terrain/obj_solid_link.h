#pragma once
// Every solid terrain piece: the class the tiling and the fills probe.

#include "runner/world/obj_link_change.h"

namespace runner {

class obj_solid_link : public obj_link_change {
 public:
  static constexpr std::string_view kTypeName = "obj_solid_link";
  using Parent = obj_link_change;
};

}  // namespace runner
