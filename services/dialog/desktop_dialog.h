#pragma once
// On the desktop the question is a message box of the window, which the app provides as an
// "asker" (the services know nothing of the window). Without one (a headless run), or when
// the box cannot be shown, the answers scripted by the harness are used in turn, and "no"
// once there are none.

#include <functional>
#include <optional>

#include "services/dialog/dialog.h"

namespace services {

class DesktopDialog final : public Dialog {
 public:
  // Shows the question and returns the answer, or nullopt when no box could be shown.
  using Asker = std::function<std::optional<bool>(std::string_view title, std::string_view question)>;

  using Dialog::Dialog;

  void set_asker(Asker asker) { asker_ = std::move(asker); }
  void script_answer(bool yes) { scripted_.push(yes); }

 private:
  bool do_ask(std::string_view title, std::string_view question) override {
    if (asker_) {
      if (auto answer = asker_(title, question)) return *answer;
    }
    return scripted_.next();
  }

  Asker asker_;
  ScriptedAnswers scripted_;
};

}  // namespace services
