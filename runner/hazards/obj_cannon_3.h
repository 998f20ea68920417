#pragma once
// The cannon standing on a solid, firing up and to the right (the diagonal cannon mirrored).

#include "runner/hazards/cannon.h"
#include "runner/hazards/hazard_art.h"
#include "runner/hazards/obj_bullet_3.h"

namespace runner {

class obj_cannon_3 : public cannon {
 public:
  static constexpr std::string_view kTypeName = "obj_cannon_3";
  using Parent = obj_link;
  static constexpr CannonSpec kSpec{-kPieceScale,
                                    hazard_art::kCannonDiagonal,
                                    hazard_art::kCannonDiagonalSpooky,
                                    32,
                                    -160,
                                    260,
                                    32,
                                    -28,
                                    false,
                                    &engine::type_id<obj_bullet_3>,
                                    true};
  obj_cannon_3() : cannon(kSpec) {}
};

}  // namespace runner
