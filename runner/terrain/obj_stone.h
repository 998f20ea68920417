#pragma once
// Stone line (kind 17): fills its column with stone down to the next solid piece or the
// room's bottom.

#include "runner/terrain/obj_solid_1_link.h"

namespace runner {

class obj_stone : public obj_solid_1_link {
 public:
  static constexpr std::string_view kTypeName = "obj_stone";
  using Parent = obj_solid_1_link;
  void on_create() override;
};

}  // namespace runner
