#pragma once
// Pieces that only take their blob frame: edges, caps, walls and platforms.

#include "runner/terrain/obj_tile_link.h"
#include "runner/terrain/tiling.h"

namespace runner {

class obj_solid_2_link : public obj_tile_link {
 public:
  static constexpr std::string_view kTypeName = "obj_solid_2_link";
  using Parent = obj_tile_link;

 protected:
  void tile() override { image_index = auto_tile(*this); }
};

}  // namespace runner
