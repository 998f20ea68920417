#pragma once
// A yes/no question in the desktop's own message box, over the game's window.

#include <optional>
#include <string_view>

namespace engine {

class SdlWindow;

// Shows `question` under `title` with the buttons NO (Esc) and YES (Enter) and waits for
// the answer: true for YES, false for NO, nullopt when no box could be shown.
std::optional<bool> ask_yes_no(const SdlWindow& parent, std::string_view title, std::string_view question);

}  // namespace engine
