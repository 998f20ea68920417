/*
 * Puts the question through SDL's modal message box and turns the id of the pressed button into
 * the optional answer.
 */
#include "engine/platform/message_box.h"

#include <SDL.h>

#include <iterator>
#include <string>

#include "engine/platform/sdl_window.h"

namespace engine {

namespace {
constexpr int kNoButton = 0;
constexpr int kYesButton = 1;
}  // namespace

std::optional<bool> ask_yes_no(const SdlWindow& parent, std::string_view title_view,
                               std::string_view question_view) {
  // SDL wants null-terminated strings, which a string_view does not promise, so both texts are
  // copied first.
  const std::string title(title_view), question(question_view);
  const SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNoButton, "NO"},
                                              {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYesButton, "YES"}};
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                               parent.sdl_window(),
                               title.c_str(),
                               question.c_str(),
                               static_cast<int>(std::size(buttons)),
                               buttons,
                               nullptr};
  int chosen = kNoButton;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) return std::nullopt;
  // Any result other than the YES id counts as NO, so only a clear yes gives true.
  return chosen == kYesButton;
}

}  // namespace engine
