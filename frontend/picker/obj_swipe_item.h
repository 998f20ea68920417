#pragma once
// One character of the picker's row. The one at the centre animates and is the selection;
// a locked character is a black silhouette.

#include "engine/core/instance.h"

namespace frontend {

class obj_swipe_item : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_swipe_item";
  using Parent = engine::Instance;

  // Above this scale an item animates; above the second it is the selection. With the
  // pitch of the row at most one item is ever that close to the centre.
  static constexpr double kAnimatesAbove = 2;
  static constexpr double kSelectsAbove = 2.01;
  static constexpr double kAnimation = 0.25;  // frames per step

  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& canvas) override;

  // Its character's running sprite, by its roster index.
  void take_look();

  int c_id = 0;
  double xPosition = 0;
};

}  // namespace frontend
