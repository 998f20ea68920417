#pragma once
// Wet dirt block (kind 15): cap cells at the steps of diagonal edges, cells under pools.

#include "runner/terrain/obj_solid_2_link.h"
#include "runner/terrain/terrain_art.h"

namespace runner {

class obj_dirt_4 : public obj_solid_2_link {
 public:
  static constexpr std::string_view kTypeName = "obj_dirt_4";
  using Parent = obj_solid_2_link;
  void on_create() override {
    Parent::on_create();
    terrain_art::choose_sprite(*this, terrain_art::kWetDirt);
  }
};

}  // namespace runner
