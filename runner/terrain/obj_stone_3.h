#pragma once
// Stone underside (kind 19): the lowest cell of ceilings and overhangs; backs the
// space below it.

#include "runner/terrain/obj_solid_4_link.h"
#include "runner/terrain/terrain_art.h"

namespace runner {

class obj_stone_3 : public obj_solid_4_link {
 public:
  static constexpr std::string_view kTypeName = "obj_stone_3";
  using Parent = obj_solid_4_link;
  void on_create() override {
    Parent::on_create();
    terrain_art::set_sprite(*this, terrain_art::kStoneUnder);
  }
};

}  // namespace runner
