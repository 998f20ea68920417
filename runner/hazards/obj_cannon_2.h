/*
 * Configures the shared cannon for diagonal fire to the left, pairing the diagonal art with
 * obj_bullet_2, which flies at 135 degrees.
 */
#pragma once
// The cannon standing on a solid, firing up and to the left.

#include "runner/hazards/cannon.h"
#include "runner/hazards/hazard_art.h"
#include "runner/hazards/obj_bullet_2.h"

namespace runner {

class obj_cannon_2 : public cannon {
 public:
  static constexpr std::string_view kTypeName = "obj_cannon_2";
  using Parent = obj_link;
  // The values are positional, so their order must match the fields of CannonSpec; two numbers
  // swapped by mistake would still compile.
  static constexpr CannonSpec kSpec{kPieceScale,
                                    hazard_art::kCannonDiagonal,
                                    hazard_art::kCannonDiagonalSpooky,
                                    -260,
                                    -160,
                                    -32,
                                    32,
                                    -28,
                                    true,
                                    &engine::type_id<obj_bullet_2>,
                                    true};
  obj_cannon_2() : cannon(kSpec) {}
};

}  // namespace runner
