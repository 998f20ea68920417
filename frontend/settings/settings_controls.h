#pragma once
// Every object of the settings screen and its credits page, for the code that opens and
// leaves them.

#include "frontend/credits/obj_credits_text.h"
#include "frontend/credits/obj_t_gulm.h"
#include "frontend/credits/obj_t_vindo.h"
#include "frontend/settings/obj_alarm_2.h"
#include "frontend/settings/obj_back_setting.h"
#include "frontend/settings/obj_credit.h"
#include "frontend/settings/obj_lock.h"
#include "frontend/settings/obj_mute.h"
#include "frontend/settings/obj_policy.h"
#include "frontend/settings/obj_retore.h"
#include "frontend/settings/obj_settings.h"
#include "frontend/settings/obj_support.h"

namespace frontend {

void register_settings_types();

}  // namespace frontend
