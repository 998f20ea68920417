#pragma once
// The lava piece a fireball leaper makes where it rests; it closes the pool around it.

#include "runner/terrain/obj_lava.h"
#include "runner/terrain/obj_water_link.h"
#include "runner/terrain/terrain_art.h"
#include "runner/terrain/tile_sheets.h"

namespace runner {

class obj_lava2 : public obj_water_link {
 public:
  static constexpr std::string_view kTypeName = "obj_lava2";
  using Parent = obj_water_link;
  void on_create() override {
    Parent::on_create();
    terrain_art::set_sprite(*this, terrain_art::kLavaSurface);
  }
  void on_alarm(int index) override {
    Parent::on_alarm(index);
    if (index != 0) return;
    settle(engine::type_id<obj_lava>());
    close_below(tile_sheets::kLava);
  }
};

}  // namespace runner
