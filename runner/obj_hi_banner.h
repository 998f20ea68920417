#pragma once
// The finish line of the best distance (or of the next star while beating it): a flag in
// the world that the runner passes like a column.

#include <string>

#include "runner/world/obj_move.h"

namespace runner {

class obj_hi_banner : public obj_move {
 public:
  static constexpr std::string_view kTypeName = "obj_hi_banner";
  using Parent = obj_move;
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& canvas) override;

  std::string text;
};

}  // namespace runner
