#pragma once
// The solid class the runner and the death body stand on and run into. Its pieces show
// their blob frame (no animation) and collide as a full cell.

#include "runner/terrain/obj_solid_link.h"

namespace runner {

class obj_tile_link : public obj_solid_link {
 public:
  static constexpr std::string_view kTypeName = "obj_tile_link";
  using Parent = obj_solid_link;
  void on_create() override;
};

}  // namespace runner
