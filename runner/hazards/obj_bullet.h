#pragma once
// The bullet flying left, fired by the straight cannon facing left.

#include "runner/hazards/bullet.h"
#include "runner/hazards/hazard_art.h"

namespace runner {

class obj_bullet : public bullet {
 public:
  static constexpr std::string_view kTypeName = "obj_bullet";
  using Parent = obj_link;
  static constexpr BulletTraits kTraits{.direction = 180, .xscale = kPieceScale, .look = hazard_art::kBullet};
  obj_bullet() : bullet(kTraits) {}
};

}  // namespace runner
