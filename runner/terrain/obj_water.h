/*
 * Shows the water surface and, when alarm 0 fires, settles against other water only, so a piece
 * with water in the cell above lays its fill and then goes.
 */
#pragma once
// Water surface (one of kinds 21 and 23).

#include "runner/terrain/obj_water_link.h"
#include "runner/terrain/terrain_art.h"

namespace runner {

class obj_water : public obj_water_link {
 public:
  static constexpr std::string_view kTypeName = "obj_water";
  using Parent = obj_water_link;
  void on_create() override {
    Parent::on_create();
    terrain_art::set_sprite(*this, terrain_art::kWaterSurface);
  }
  void on_alarm(int index) override {
    Parent::on_alarm(index);
    if (index != 0) return;
    settle(engine::type_id<obj_water>());
  }
};

}  // namespace runner
