#pragma once
// Undersides of raised masses: blob frame, then the back fill of the space below.

#include "runner/terrain/obj_tile_link.h"
#include "runner/terrain/tiling.h"

namespace runner {

class obj_solid_4_link : public obj_tile_link {
 public:
  static constexpr std::string_view kTypeName = "obj_solid_4_link";
  using Parent = obj_tile_link;

 protected:
  void tile() override {
    image_index = auto_tile(*this);
    tile_back(*this);
  }
};

}  // namespace runner
