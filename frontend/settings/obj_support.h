#pragma once
// SUPPORT: opens the maker's support page in the browser, from the settings screen's bottom-right corner.

#include "frontend/three_part_button.h"

namespace frontend {

class obj_support : public ThreePartButton {
 public:
  static constexpr std::string_view kTypeName = "obj_support";
  using Parent = ThreePartButton;
  obj_support() : ThreePartButton("SUPPORT") {}

  void on_create() override;
  void on_press() override;
  void on_release() override;
  void on_global_release() override;

 protected:
  void place_after_draw(double w) override;
};

}  // namespace frontend
