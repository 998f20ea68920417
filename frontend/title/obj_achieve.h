#pragma once
// The achievements button, above the settings button: while it is held, a touch starts no
// run and the runner does not jump; a press signs in when needed and shows the
// achievements.

#include "frontend/title/title_buttons.h"

namespace frontend {

class obj_achieve : public TitleButton {
 public:
  static constexpr std::string_view kTypeName = "obj_achieve";
  using Parent = TitleButton;
  obj_achieve();

  void on_global_release() override;
  void on_end_step() override;

 protected:
  double slot_x(const ViewTerms& v) const override { return v.L + v.W - kTitleCornerInset; }
  double rest_y(const ViewTerms& v) const override { return v.B - kAchieveRest; }
  void act() override;
  void let_go() override;
};

}  // namespace frontend
