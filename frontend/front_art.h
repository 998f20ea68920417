#pragma once
// Every sprite the front end looks up by name, so a start-up and a test can check them all.

#include <array>
#include <string_view>

namespace frontend {

inline constexpr std::array<std::string_view, 38> kSpriteNames = {
    "s_btn_charater", "s_btn_settings", "s_achieve",   "s_choose_btn", "s_locked",     "s_back_setting",
    "s_nofi",         "s_tut",          "s_tut_hold",  "s_tut_double", "s_tut_short",  "s_tut_thumb",
    "s_retry",        "s_leaderboard",  "s_share",     "s_high_score", "s_spin",       "s_spin_dis",
    "s_watch",        "s_pay",          "s_piggy_dis", "s_rate",       "s_stop",       "s_flip",
    "s_piggy",        "s_pig",          "s_reel",      "s_continue",   "s_choose_btn", "s_jellybean_face",
    "s_zorbel",       "s_credit",       "s_retore",    "s_lock",       "s_mute",       "s_alarm",
    "s_btn",          "s_sym"};

}  // namespace frontend
