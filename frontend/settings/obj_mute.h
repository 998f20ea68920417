#pragma once
// SOUND: switches all sound on or off at once; the choice reaches the settings file with BACK.

#include "frontend/settings/panel_control.h"

namespace frontend {

class obj_mute : public PanelControl {
 public:
  static constexpr std::string_view kTypeName = "obj_mute";
  using Parent = PanelControl;
  obj_mute();

  void on_create() override;
  void on_step() override;

  // The sound setting shown: 0 off, 1 on.
  int p = 1;

 protected:
  std::string label() const override { return "SOUND"; }
  void act() override;

 private:
  void apply();
};

}  // namespace frontend
