#pragma once
// CREDITS: opens the credits page over the settings, or brings back the one still sliding out.

#include "frontend/settings/panel_control.h"

namespace frontend {

class obj_credit : public PanelControl {
 public:
  static constexpr std::string_view kTypeName = "obj_credit";
  using Parent = PanelControl;
  obj_credit();

 protected:
  std::string label() const override { return "CREDITS"; }
  void act() override;
};

}  // namespace frontend
