#pragma once
// Dry dirt block (kind 13): edges, cliff faces, slope steps and the tops of masses.

#include "runner/terrain/obj_solid_2_link.h"
#include "runner/terrain/terrain_art.h"

namespace runner {

class obj_dirt_2 : public obj_solid_2_link {
 public:
  static constexpr std::string_view kTypeName = "obj_dirt_2";
  using Parent = obj_solid_2_link;
  void on_create() override {
    Parent::on_create();
    terrain_art::choose_sprite(*this, terrain_art::kDryDirt);
  }
};

}  // namespace runner
