#pragma once
// What the game asked of the outside world. Every service writes each request it receives
// here with its arguments, whatever its back end, so the harness can print per frame which
// posts, shares, links and questions a frame made, and a test can check them without a
// phone.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/value.h"

namespace services {

struct Call {
  std::string name;
  std::vector<engine::ds::Value> args;

  bool operator==(const Call&) const = default;
};

class CallLog {
 public:
  // Each argument is anything a value can be made from (a number or a text).
  template <class... Args>
  void record(std::string_view name, Args&&... args) {
    entries_.push_back(Call{std::string(name), {engine::ds::Value(std::forward<Args>(args))...}});
  }
  void record_call(Call call) { entries_.push_back(std::move(call)); }

  // The calls since the last take, oldest first; the log is empty afterwards.
  std::vector<Call> take() { return std::exchange(entries_, {}); }
  const std::vector<Call>& entries() const { return entries_; }

 private:
  std::vector<Call> entries_;
};

// One call as a JSON array: its name, then its arguments, e.g. ["post_score","ZPLB",150].
// Whole numbers have no fraction; a number that JSON cannot hold (infinite, not a number)
// is written as null.
std::string to_json(const Call& call);
// A list of calls as a JSON array of such arrays.
std::string to_json(const std::vector<Call>& calls);

}  // namespace services
