#pragma once
// Second block family (kind 44): masses written cell by cell, backed with their own
// sheets.

#include "runner/terrain/obj_solid_3_link.h"
#include "runner/terrain/terrain_art.h"

namespace runner {

class obj_block_2 : public obj_solid_3_link {
 public:
  static constexpr std::string_view kTypeName = "obj_block_2";
  using Parent = obj_solid_3_link;
  void on_create() override {
    Parent::on_create();
    terrain_art::set_sprite(*this, terrain_art::kBlock2);
  }
};

}  // namespace runner
