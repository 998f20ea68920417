#pragma once
// The continuous leaper: it leaps again and again, starting the next leap in the step after
// it lands.

#include "runner/hazards/hazard_art.h"
#include "runner/hazards/leaper.h"

namespace runner {

class obj_fish_1 : public leaper {
 public:
  static constexpr std::string_view kTypeName = "obj_fish_1";
  using Parent = obj_link;

  obj_fish_1() : leaper(hazard_art::kFire) {}
  void on_step() override;
};

}  // namespace runner
