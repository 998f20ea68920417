#pragma once
// The second maker's link button on the credits page: it rides with the page and opens the
// maker's social page at the press, keeping its pressed look until the page goes.

#include "frontend/three_part_button.h"

namespace frontend {

class obj_t_gulm : public ThreePartButton {
 public:
  static constexpr std::string_view kTypeName = "obj_t_gulm";
  using Parent = ThreePartButton;
  obj_t_gulm();

  void on_step() override;
  void on_press() override;
};

}  // namespace frontend
