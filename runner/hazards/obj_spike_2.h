#pragma once
// A spike standing on a floor, pointing up. With the hot dog running, one floor spike of a
// room may turn out to be a corn chip.

#include "runner/hazards/obj_spike.h"

namespace runner {

class obj_spike_2 : public obj_spike {
 public:
  static constexpr std::string_view kTypeName = "obj_spike_2";
  using Parent = obj_spike;

  // One floor spike in this many becomes the corn chip, until one has.
  static constexpr int kCornChipOdds = 7;
  static constexpr std::string_view kCornChipCharacter = "frankfurt";

  void on_create() override;
};

}  // namespace runner
