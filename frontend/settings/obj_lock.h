#pragma once
// LOCK: fixes the screen in the orientation it shows now, or frees it; the choice reaches the
// settings file with BACK.

#include "frontend/settings/panel_control.h"

namespace frontend {

class obj_lock : public PanelControl {
 public:
  static constexpr std::string_view kTypeName = "obj_lock";
  using Parent = PanelControl;
  obj_lock();

  void on_create() override;
  void on_step() override;

  // 1 while locked.
  int p = 0;

 protected:
  std::string label() const override { return "LOCK"; }
  void act() override;
};

}  // namespace frontend
