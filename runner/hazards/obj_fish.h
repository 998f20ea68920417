#pragma once
// The triggered leaper: it rests in its pool until the runner comes within reach above it,
// then makes one whole leap, even if the runner leaves the reach meanwhile.

#include "runner/hazards/hazard_art.h"
#include "runner/hazards/leaper.h"

namespace runner {

class obj_fish : public leaper {
 public:
  static constexpr std::string_view kTypeName = "obj_fish";
  using Parent = obj_link;

  static constexpr double kReach = 160;  // px either way, from the view's top down to it

  obj_fish() : leaper(hazard_art::kFire1) {}
  void on_step() override;
};

}  // namespace runner
