#pragma once
// The background-filled blocks: no blob frame (every cell shows the block), only the
// block fill below.
// The piece tiles a few frames after its creation, once the column the world comes from
// stands beside it.

#include "runner/terrain/obj_tile_link.h"
#include "runner/terrain/tiling.h"

namespace runner {

class obj_solid_3_link : public obj_tile_link {
 public:
  static constexpr std::string_view kTypeName = "obj_solid_3_link";
  using Parent = obj_tile_link;
  void on_create() override {
    Parent::on_create();
    alarm[0] = kTileDelay;
  }
  void on_alarm(int index) override {
    Parent::on_alarm(index);
    if (index != 0) return;
    background_tile(*this);
  }
};

}  // namespace runner
