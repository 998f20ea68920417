/*
 * Describes the straight cannon facing left as a set of constants and hands them to cannon, adding
 * no behaviour of its own.
 */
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
  // The box lies wholly at negative x, -164 to -32, the side obj_bullet flies to at direction 180.
  // The bullet entry is the address of a type_id function, not the id it returns.
  static constexpr CannonTraits kTraits{.xscale = kPieceScale,
                                        .look = hazard_art::kCannon,
                                        .look_spooky = hazard_art::kCannonSpooky,
                                        .box_left = -164,
                                        .box_top = -128,
                                        .box_right = -32,
                                        .box_bottom = 32,
                                        .muzzle_dy = -28,
                                        .dot_at_edge = false,
                                        .bullet = &engine::type_id<obj_bullet>,
                                        .starts_with_cannon_mask = false};
  obj_cannon() : cannon(kTraits) {}
};

}  // namespace runner
