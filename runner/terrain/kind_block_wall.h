#pragma once
// Stone wall (kind 18): vertical runs over overhang bottoms and the stone line.

#include "runner/terrain/obj_solid_2_link.h"
#include "runner/terrain/terrain_art.h"

namespace runner {

class kind_block_wall : public obj_solid_2_link {
 public:
  static constexpr std::string_view kTypeName = "kind_block_wall";
  using Parent = obj_solid_2_link;
  void on_create() override {
    Parent::on_create();
    terrain_art::set_sprite(*this, terrain_art::kBlockWall);
  }
};

}  // namespace runner
