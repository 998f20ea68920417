#pragma once
// The picker's carousel: one item per character in a row at the runner's height. The row
// follows a drag one to one, stops at the first and the last character, and on release
// eases to the nearest slot; the item at the centre is drawn large and is the selection.

#include <vector>

#include "engine/core/instance.h"

namespace frontend {

class obj_swipe_menu : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_swipe_menu";
  using Parent = engine::Instance;

  // Slot pitch: an item's width and the space beside it (px).
  static constexpr double wItem = 36;
  static constexpr double space = 36;
  static constexpr double kPitch = wItem + space;
  // How much larger the centre item is drawn than the others.
  static constexpr double scaleDiff = 2;
  static constexpr double kCentreScale = 4;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_end_step() override;

  int itemNum = 0;
  int current = 0;
  double xCenter_real = 0;
  double xCenter = 0;
  double xMenu = 0;
  double max_s = 0;
  double min_s = 0;
  double xMousePrev = 0;
  double xMenuPrev = 0;
  double xMenuIdle = 0;
  int trackDuration = 30;  // steps of the snap: half a second
  int time = 0;
  // -1 until the touch that opened the picker has ended, 0 ready, 1 once a drag has begun.
  int f = -1;
  std::vector<engine::Handle> items;
  int p_l = 1;

 private:
  void take_grid();
};

// The item scale at a distance from the selection centre: 4 at the centre, falling to 2 at
// one item's width from it.
double item_scale(double distance_from_centre);

}  // namespace frontend
