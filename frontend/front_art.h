#pragma once
// Every sprite the front end looks up by name, so a start-up and a test can check them all.

#include <array>
#include <string_view>

namespace frontend {

inline constexpr std::array<std::string_view, 12> kSpriteNames = {
    "s_btn_charater", "s_btn_settings", "s_achieve",  "s_choose_btn", "s_locked",    "s_back_setting",
    "s_nofi",         "s_tut",          "s_tut_hold", "s_tut_double", "s_tut_short", "s_tut_thumb"};

}  // namespace frontend
