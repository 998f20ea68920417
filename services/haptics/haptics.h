#pragma once
// The haptic-effects library: plays a numbered effect (a tap on a button, a lethal contact,
// an explosion). Every effect asked for is kept until taken, whatever the back end, for the
// harness trace's "haptics" field; effects stay out of the call log, which would only
// repeat them.

#include <utility>
#include <vector>

namespace services {

class Haptics {
 public:
  Haptics() = default;
  virtual ~Haptics() = default;
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;

  void play(int effect_number) {
    played_.push_back(effect_number);
    do_play(effect_number);
  }

  // The effects played since the last take, in order; empty afterwards.
  std::vector<int> take_played() { return std::exchange(played_, {}); }
  const std::vector<int>& played() const { return played_; }

 private:
  virtual void do_play(int effect_number) = 0;

  std::vector<int> played_;
};

}  // namespace services
