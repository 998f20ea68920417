#pragma once
// A yes/no question for tests: scripted answers in turn, "no" once they run out; every
// question asked is kept.

#include <string>
#include <vector>

#include "services/dialog/dialog.h"

namespace services {

class FakeDialog final : public Dialog {
 public:
  struct Question {
    std::string title, question;
    bool answer = false;

    bool operator==(const Question&) const = default;
  };

  using Dialog::Dialog;

  void script_answer(bool yes) { scripted_.push(yes); }
  const std::vector<Question>& asked() const { return asked_; }

 private:
  bool do_ask(std::string_view title, std::string_view question) override {
    const bool yes = scripted_.next();
    asked_.push_back(Question{std::string(title), std::string(question), yes});
    return yes;
  }

  ScriptedAnswers scripted_;
  std::vector<Question> asked_;
};

}  // namespace services
