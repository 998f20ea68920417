#pragma once
// BACK on the settings screen: saves the settings map and returns to the title without a
// room restart.

#include "frontend/button.h"

namespace frontend {

class obj_back_setting : public Button {
 public:
  static constexpr std::string_view kTypeName = "obj_back_setting";
  using Parent = Button;
  obj_back_setting();

 protected:
  double slot_x(const ViewTerms& v) const override { return v.CX; }
  double rest_y(const ViewTerms& v) const override;
  bool wanted() const override;
  bool enabled() const override { return wanted(); }
  // Outside the settings it stays where it is and goes once the camera, coming back down,
  // has left it above the view.
  void leave_step(const ViewTerms& v) override;
  void act() override;
};

}  // namespace frontend
