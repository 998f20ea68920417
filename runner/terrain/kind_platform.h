#pragma once
// Platform strip (kind 20), most often a bridge over a pool.

#include "runner/terrain/obj_solid_2_link.h"
#include "runner/terrain/terrain_art.h"

namespace runner {

class kind_platform : public obj_solid_2_link {
 public:
  static constexpr std::string_view kTypeName = "kind_platform";
  using Parent = obj_solid_2_link;
  void on_create() override {
    Parent::on_create();
    terrain_art::set_sprite(*this, terrain_art::kPlatform);
  }
};

}  // namespace runner
