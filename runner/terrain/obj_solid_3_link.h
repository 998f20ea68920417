#pragma once
// The background-filled blocks: no blob frame (every cell shows the block), only the block fill below.

#include "runner/terrain/obj_tile_link.h"
#include "runner/terrain/tiling.h"

namespace runner {

class obj_solid_3_link : public obj_tile_link {
 public:
  static constexpr std::string_view kTypeName = "obj_solid_3_link";
  using Parent = obj_tile_link;

 protected:
  void tile() override { background_tile(*this); }
};

}  // namespace runner
