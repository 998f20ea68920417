#pragma once
// PRIVACY POLICY: opens the maker's privacy policy in the browser, from the settings screen's bottom-left
// corner.

#include "frontend/three_part_button.h"

namespace frontend {

class obj_policy : public ThreePartButton {
 public:
  static constexpr std::string_view kTypeName = "obj_policy";
  using Parent = ThreePartButton;
  obj_policy() : ThreePartButton("PRIVACY POLICY") {}

  void on_create() override;
  void on_press() override;
  void on_release() override;
  void on_global_release() override;

 protected:
  void place_after_draw(double w) override;
};

}  // namespace frontend
