#pragma once
// The payday screen's reminder toggle: it stands beside the continue button, switches the
// payday reminders on or off and saves the choice at once. Made after a claim has been saved,
// it acts on its first step: the reminders then follow the setting for the new pay time.

#include "engine/data/map.h"
#include "frontend/button.h"

namespace frontend {

// Beside the continue button (px).
inline constexpr double kAlarmBesideContinue = 106;

class obj_alarm : public Button {
 public:
  static constexpr std::string_view kTypeName = "obj_alarm";
  using Parent = Button;
  obj_alarm();

  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& canvas) override;

  // Stands beside `continue_button` from now on, and goes when it goes.
  void beside(const Button& continue_button) { follow(continue_button, kAlarmBesideContinue); }

  // Its own copy of the settings file, loaded when it is made.
  engine::ds::Map sett;
  // The setting shown, 0 or 1, and the value the reminders were last made to follow.
  int alarm_set = 1;
  int last = 0;

 protected:
  double slot_x(const ViewTerms& v) const override { return v.CX + kAlarmBesideContinue; }
  void act() override;
};

}  // namespace frontend
