#pragma once
// The settings button, bottom right of the title: opens the settings screen.

#include "frontend/title/title_buttons.h"

namespace frontend {

class btn_settings : public TitleButton {
 public:
  static constexpr std::string_view kTypeName = "btn_settings";
  using Parent = TitleButton;
  btn_settings();

 protected:
  double slot_x(const ViewTerms& v) const override { return v.L + v.W - kTitleCornerInset; }
  void act() override;
};

}  // namespace frontend
