#pragma once
// The cannon standing on a solid, firing right (the straight cannon mirrored).

#include "runner/hazards/cannon.h"
#include "runner/hazards/hazard_art.h"
#include "runner/hazards/obj_bullet_1.h"

namespace runner {

class obj_cannon_1 : public cannon {
 public:
  static constexpr std::string_view kTypeName = "obj_cannon_1";
  using Parent = obj_link;
  static constexpr CannonSpec kSpec{-kPieceScale,
                                    hazard_art::kCannon,
                                    hazard_art::kCannonSpooky,
                                    32,
                                    -128,
                                    164,
                                    32,
                                    -16,
                                    false,
                                    &engine::type_id<obj_bullet_1>,
                                    true};
  obj_cannon_1() : cannon(kSpec) {}
};

}  // namespace runner
