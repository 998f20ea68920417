#pragma once
// The bullet flying right, fired by the straight cannon facing right.

#include "runner/hazards/bullet.h"
#include "runner/hazards/hazard_art.h"

namespace runner {

class obj_bullet_1 : public bullet {
 public:
  static constexpr std::string_view kTypeName = "obj_bullet_1";
  using Parent = obj_link;
  static constexpr BulletTraits kTraits{.direction = 0, .xscale = -kPieceScale, .look = hazard_art::kBullet};
  obj_bullet_1() : bullet(kTraits) {}
};

}  // namespace runner
