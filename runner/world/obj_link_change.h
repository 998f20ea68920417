#pragma once
// A themed piece: keeps its own copies of the controller's theme flags and, from its fourth
// end step on, switches to its "_spooky" or "_chis" sprite when they change.

#include <string>

#include "runner/world/obj_move.h"

namespace runner {

class obj_link_change : public obj_move {
 public:
  static constexpr std::string_view kTypeName = "obj_link_change";
  using Parent = obj_move;

  void on_end_step() override;

  bool spook = false;
  bool chis = false;
  int te = 0;                           // end steps seen
  const engine::Sprite* s_i = nullptr;  // the piece's own sprite, remembered
};

}  // namespace runner
