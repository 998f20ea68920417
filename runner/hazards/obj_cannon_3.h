/*
 * Configures the shared cannon for diagonal fire to the right; all that sets it apart is the
 * constants passed to the base constructor.
 */
#pragma once
// The cannon standing on a solid, firing up and to the right (the diagonal cannon
// mirrored).

#include "runner/hazards/cannon.h"
#include "runner/hazards/hazard_art.h"
#include "runner/hazards/obj_bullet_3.h"

namespace runner {

class obj_cannon_3 : public cannon {
 public:
  static constexpr std::string_view kTypeName = "obj_cannon_3";
  using Parent = obj_link;
  // Facing right takes three entries that must agree: the negative xscale that flips the art, a
  // box at positive x, and obj_bullet_3, which flies at 45 degrees. The box from 32 to 260 mirrors
  // the -260 to -32 of obj_cannon_2.
  static constexpr CannonTraits kTraits{.xscale = -kPieceScale,
                                        .look = hazard_art::kCannonDiagonal,
                                        .look_spooky = hazard_art::kCannonDiagonalSpooky,
                                        .box_left = 32,
                                        .box_top = -160,
                                        .box_right = 260,
                                        .box_bottom = 32,
                                        .muzzle_dy = -28,
                                        .dot_at_edge = false,
                                        .bullet = &engine::type_id<obj_bullet_3>,
                                        .starts_with_cannon_mask = true};
  obj_cannon_3() : cannon(kTraits) {}
};

}  // namespace runner
