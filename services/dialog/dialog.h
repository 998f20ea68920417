#pragma once
// A yes/no question put to the player by the operating system ("Rate me?", the reset of
// all progress). The answer comes back at once.

#include <string>
#include <string_view>
#include <vector>

#include "services/call_log.h"

namespace services {

class Dialog {
 public:
  explicit Dialog(CallLog& calls) : calls_(calls) {}
  virtual ~Dialog() = default;
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // True for yes. The call log gets the question with the answer (1 yes, 0 no).
  bool ask(std::string_view title, std::string_view question) {
    const bool yes = do_ask(title, question);
    calls_.record("ask", std::string(title), std::string(question), yes ? 1 : 0);
    return yes;
  }

 private:
  virtual bool do_ask(std::string_view title, std::string_view question) = 0;

  CallLog& calls_;
};

// Answers given in advance, used in turn; "no" once they run out.
class ScriptedAnswers {
 public:
  void push(bool yes) { answers_.push_back(yes); }
  bool next() {
    if (next_ >= answers_.size()) return false;
    return answers_[next_++];
  }
  std::size_t left() const { return answers_.size() - next_; }

 private:
  std::vector<bool> answers_;
  std::size_t next_ = 0;
};

}  // namespace services
