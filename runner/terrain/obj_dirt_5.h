#pragma once
// Dirt strip (kind 16): pool beds and strips over open space; fills its column with
// dirt below.

#include "runner/terrain/obj_solid_1_link.h"
#include "runner/terrain/terrain_art.h"

namespace runner {

class obj_dirt_5 : public obj_solid_1_link {
 public:
  static constexpr std::string_view kTypeName = "obj_dirt_5";
  using Parent = obj_solid_1_link;
  void on_create() override {
    Parent::on_create();
    terrain_art::set_sprite(*this, terrain_art::kDirtStrip);
  }
};

}  // namespace runner
