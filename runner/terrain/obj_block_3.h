#pragma once
// Inset cell inside a second-family mass (kind 45), backed with its own sheets.

#include "runner/terrain/obj_solid_3_link.h"
#include "runner/terrain/terrain_art.h"

namespace runner {

class obj_block_3 : public obj_solid_3_link {
 public:
  static constexpr std::string_view kTypeName = "obj_block_3";
  using Parent = obj_solid_3_link;
  void on_create() override {
    Parent::on_create();
    terrain_art::set_sprite(*this, terrain_art::kBlock3);
  }
};

}  // namespace runner
