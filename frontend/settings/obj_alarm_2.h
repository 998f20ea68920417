#pragma once
// ALARM: switches the payday reminders on or off. The reminders follow at once; the setting
// reaches the settings file with BACK. While on, its label counts down to the next piggy bank.

#include "frontend/settings/panel_control.h"

namespace frontend {

class obj_alarm_2 : public PanelControl {
 public:
  static constexpr std::string_view kTypeName = "obj_alarm_2";
  using Parent = PanelControl;
  obj_alarm_2();

  void on_create() override;
  void on_step() override;

  // The setting shown, 0 or 1, and the value the reminders were last made to follow.
  int alarm_set = 1;
  int last = 1;

 protected:
  std::string label() const override;
  void act() override;
};

}  // namespace frontend
