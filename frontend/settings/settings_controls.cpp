/*
 * Registers the panel, BACK and the seven controls with the engine by type; the instances come
 * later, when the screen opens, with BACK made by the panel's own on_create.
 */
#include "frontend/settings/settings_controls.h"

#include "engine/core/types.h"
#include "frontend/settings/obj_back_setting.h"
#include "frontend/settings/obj_settings.h"

namespace frontend {

void register_settings_types() {
  engine::register_type<obj_settings>();
  engine::register_type<obj_back_setting>();
  engine::register_type<obj_credit>();
  engine::register_type<obj_mute>();
  engine::register_type<obj_lock>();
  engine::register_type<obj_retore>();
  engine::register_type<obj_policy>();
  engine::register_type<obj_support>();
  engine::register_type<obj_alarm_2>();
}

}  // namespace frontend
