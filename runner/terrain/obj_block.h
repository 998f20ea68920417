#pragma once
// Block of its own kind (kind 43), backed with its own sheets.

#include "runner/terrain/obj_solid_3_link.h"
#include "runner/terrain/terrain_art.h"

namespace runner {

class obj_block : public obj_solid_3_link {
 public:
  static constexpr std::string_view kTypeName = "obj_block";
  using Parent = obj_solid_3_link;
  void on_create() override {
    Parent::on_create();
    terrain_art::set_sprite(*this, terrain_art::kBlock);
  }
};

}  // namespace runner
