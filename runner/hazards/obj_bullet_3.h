#pragma once
// The bullet flying up and to the right, fired by the diagonal cannon facing right.

#include "runner/hazards/bullet.h"
#include "runner/hazards/hazard_art.h"

namespace runner {

class obj_bullet_3 : public bullet {
 public:
  static constexpr std::string_view kTypeName = "obj_bullet_3";
  using Parent = obj_link;
  static constexpr BulletTraits kTraits{
      .direction = 45, .xscale = -kPieceScale, .look = hazard_art::kBulletDiagonal};
  obj_bullet_3() : bullet(kTraits) {}
};

}  // namespace runner
