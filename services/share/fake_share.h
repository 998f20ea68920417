#pragma once
// A share sheet for tests: every launched share is kept; the sheet closes at once with a
// scripted activity, or stays open until the test closes it.

#include <string>
#include <vector>

#include "services/share/share.h"

namespace services {

class FakeShare final : public Share {
 public:
  static constexpr const char* kDefaultActivity = "fake";

  using Share::Share;

  bool finished() const override { return finished_; }
  std::string activity() const override { return finished_ ? activity_ : ""; }

  // Scripting: the activity chosen (empty for a cancel), and whether a launched sheet
  // closes by itself.
  void set_activity(std::string activity) { activity_ = std::move(activity); }
  void set_closes_at_once(bool closes) { closes_at_once_ = closes; }
  // Closes an open sheet with the scripted activity.
  void close() {
    if (open_) finished_ = true;
    open_ = false;
  }

  // Inspection.
  const std::vector<ShareContent>& launched() const { return launched_; }
  bool open() const { return open_; }

 private:
  void do_prepare() override { finished_ = false; }
  void do_launch(const ShareContent& content) override {
    launched_.push_back(content);
    finished_ = false;
    open_ = true;
    if (closes_at_once_) close();
  }

  std::string activity_ = kDefaultActivity;
  bool closes_at_once_ = true;
  bool open_ = false;
  bool finished_ = false;
  std::vector<ShareContent> launched_;
};

}  // namespace services
