#pragma once
// Inset cell inside a second-family mass (kind 47). It has no sheets of its own: its
// fill takes the dirt back and stone solid sheets.

#include "runner/terrain/obj_solid_3_link.h"
#include "runner/terrain/terrain_art.h"

namespace runner {

class kind_block_b_inset_47 : public obj_solid_3_link {
 public:
  static constexpr std::string_view kTypeName = "kind_block_b_inset_47";
  using Parent = obj_solid_3_link;
  void on_create() override {
    Parent::on_create();
    terrain_art::set_sprite(*this, terrain_art::kBlockInset);
  }
};

}  // namespace runner
