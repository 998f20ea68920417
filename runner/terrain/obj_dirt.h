#pragma once
// Ground top (kind 12): fills its column with dirt down to the next solid piece. It
// looks wet under a pool.

#include "runner/terrain/obj_solid_1_link.h"

namespace runner {

class obj_dirt : public obj_solid_1_link {
 public:
  static constexpr std::string_view kTypeName = "obj_dirt";
  using Parent = obj_solid_1_link;
  void on_create() override;
};

}  // namespace runner
