#pragma once
// The spike class: every spike is one of its members, and touching any of them costs the
// runner's life. The art points up at angle 0; this one hangs under a solid pointing down.
// Spikes turn about the centre of their cell.

#include "runner/hazards/hazard_art.h"
#include "runner/world/obj_link.h"

namespace runner {

inline constexpr double kAngleUp = 0;       // degrees, counter-clockwise
inline constexpr double kAngleLeft = 90;    // on the left face of a solid
inline constexpr double kAngleDown = 180;   // under a solid
inline constexpr double kAngleRight = 270;  // on the right face of a solid

class obj_spike : public obj_link {
 public:
  static constexpr std::string_view kTypeName = "obj_spike";
  using Parent = obj_link;

  void on_create() override {
    Parent::on_create();
    hazard_art::set_sprite(*this, hazard_art::kSpike);
    image_speed = 0;
    image_angle = kAngleDown;
    depth = hazard_art::kPieceDepth;
  }
};

}  // namespace runner
