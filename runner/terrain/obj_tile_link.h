#pragma once
// The solid class the runner and the death body stand on and run into. Its pieces show
// their blob frame (no animation) and collide as a full cell. Every piece tiles once, a few
// frames after its creation, once the column the world comes from stands beside it; each
// family says what tiling means for it.

#include "runner/terrain/obj_solid_link.h"

namespace runner {

class obj_tile_link : public obj_solid_link {
 public:
  static constexpr std::string_view kTypeName = "obj_tile_link";
  using Parent = obj_solid_link;
  void on_create() override;
  void on_alarm(int index) override;

 protected:
  // The family's tiling: blob frame and/or fill.
  virtual void tile() {}
};

}  // namespace runner
