#pragma once
// The cannon standing on a solid, firing left at a runner coming towards it.

#include "runner/hazards/cannon.h"
#include "runner/hazards/hazard_art.h"
#include "runner/hazards/obj_bullet.h"

namespace runner {

class obj_cannon : public cannon {
 public:
  static constexpr std::string_view kTypeName = "obj_cannon";
  using Parent = obj_link;
  static constexpr CannonSpec kSpec{kPieceScale,
                                    hazard_art::kCannon,
                                    hazard_art::kCannonSpooky,
                                    -164,
                                    -128,
                                    -32,
                                    32,
                                    -28,
                                    false,
                                    &engine::type_id<obj_bullet>,
                                    false};
  obj_cannon() : cannon(kSpec) {}
};

}  // namespace runner
