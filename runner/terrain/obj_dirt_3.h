#pragma once
// Dirt underside of a raised mass (kind 14); backs the space below it.

#include "runner/terrain/obj_solid_4_link.h"
#include "runner/terrain/terrain_art.h"

namespace runner {

class obj_dirt_3 : public obj_solid_4_link {
 public:
  static constexpr std::string_view kTypeName = "obj_dirt_3";
  using Parent = obj_solid_4_link;
  void on_create() override {
    Parent::on_create();
    terrain_art::set_sprite(*this, terrain_art::kDirtUnder);
  }
};

}  // namespace runner
