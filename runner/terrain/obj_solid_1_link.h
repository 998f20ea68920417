#pragma once
// The ground pieces that fill their column below: blob frame, then the solid fill.

#include "runner/terrain/obj_tile_link.h"
#include "runner/terrain/tiling.h"

namespace runner {

class obj_solid_1_link : public obj_tile_link {
 public:
  static constexpr std::string_view kTypeName = "obj_solid_1_link";
  using Parent = obj_tile_link;

 protected:
  void tile() override {
    image_index = auto_tile(*this);
    tile_fore(*this);
  }
};

}  // namespace runner
