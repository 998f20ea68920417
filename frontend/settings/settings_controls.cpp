#include "frontend/settings/settings_controls.h"

#include "engine/core/types.h"
#include "frontend/reminders/obj_alarm.h"
#include "frontend/share/obj_capture.h"

namespace frontend {

void register_settings_types() {
  engine::register_type<obj_settings>();
  engine::register_type<obj_back_setting>();
  engine::register_type<obj_credit>();
  engine::register_type<obj_mute>();
  engine::register_type<obj_lock>();
  engine::register_type<obj_retore>();
  engine::register_type<obj_alarm_2>();
  engine::register_type<obj_policy>();
  engine::register_type<obj_support>();
  engine::register_type<obj_credits_text>();
  engine::register_type<obj_t_vindo>();
  engine::register_type<obj_t_gulm>();
  engine::register_type<obj_alarm>();
  engine::register_type<obj_capture>();
}

}  // namespace frontend
