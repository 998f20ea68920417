#pragma once
// The bullet flying up and to the left, fired by the diagonal cannon facing left.

#include "runner/hazards/bullet.h"
#include "runner/hazards/hazard_art.h"

namespace runner {

class obj_bullet_2 : public bullet {
 public:
  static constexpr std::string_view kTypeName = "obj_bullet_2";
  using Parent = obj_link;
  static constexpr BulletTraits kTraits{
      .direction = 135, .xscale = kPieceScale, .look = hazard_art::kBulletDiagonal};
  obj_bullet_2() : bullet(kTraits) {}
};

}  // namespace runner
