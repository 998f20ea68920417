#pragma once
// The cannon standing on a solid, firing right (the straight cannon mirrored). It fires
// lower than the others, at the height of a runner on its floor.

#include "runner/hazards/cannon.h"
#include "runner/hazards/hazard_art.h"
#include "runner/hazards/obj_bullet_1.h"

namespace runner {

class obj_cannon_1 : public cannon {
 public:
  static constexpr std::string_view kTypeName = "obj_cannon_1";
  using Parent = obj_link;
  static constexpr CannonTraits kTraits{.xscale = -kPieceScale,
                                        .look = hazard_art::kCannon,
                                        .look_spooky = hazard_art::kCannonSpooky,
                                        .box_left = 32,
                                        .box_top = -128,
                                        .box_right = 164,
                                        .box_bottom = 32,
                                        .muzzle_dy = -16,
                                        .dot_at_edge = false,
                                        .bullet = &engine::type_id<obj_bullet_1>,
                                        .starts_with_cannon_mask = true};
  obj_cannon_1() : cannon(kTraits) {}
};

}  // namespace runner
