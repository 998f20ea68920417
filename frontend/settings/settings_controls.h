#pragma once
// The controls of the settings screen as far as opening and leaving it needs them: they are
// made in their order when the screen opens and go when BACK leaves it. What each one does
// (sound, orientation lock, reminders, reset, credits, the two links) comes with the
// settings screen itself.

#include "engine/core/instance.h"

namespace frontend {

// Shared by the controls: nothing to draw or answer yet.
class SettingsControl : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_settings_control";
  using Parent = engine::Instance;
  void on_draw(engine::Canvas&) override {}
};

#define ZH_SETTINGS_CONTROL(NAME)                        \
  class NAME : public SettingsControl {                  \
   public:                                               \
    static constexpr std::string_view kTypeName = #NAME; \
    using Parent = SettingsControl;                      \
  };
ZH_SETTINGS_CONTROL(obj_credit)
ZH_SETTINGS_CONTROL(obj_mute)
ZH_SETTINGS_CONTROL(obj_lock)
ZH_SETTINGS_CONTROL(obj_retore)
ZH_SETTINGS_CONTROL(obj_policy)
ZH_SETTINGS_CONTROL(obj_support)
ZH_SETTINGS_CONTROL(obj_alarm_2)
#undef ZH_SETTINGS_CONTROL

void register_settings_types();

}  // namespace frontend
