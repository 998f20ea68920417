#pragma once
// The characters button, bottom left of the title: opens the picker.

#include "frontend/title/title_buttons.h"

namespace frontend {

class btn_charater : public TitleButton {
 public:
  static constexpr std::string_view kTypeName = "btn_charater";
  using Parent = TitleButton;
  btn_charater();

 protected:
  double slot_x(const ViewTerms& v) const override { return v.L + kTitleCornerInset; }
  void act() override;
};

}  // namespace frontend
