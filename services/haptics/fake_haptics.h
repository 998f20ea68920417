#pragma once
// Haptics for tests: besides the effects since the last take, every effect of the test.

#include <vector>

#include "services/haptics/haptics.h"

namespace services {

class FakeHaptics final : public Haptics {
 public:
  const std::vector<int>& history() const { return history_; }

 private:
  void do_play(int effect_number) override { history_.push_back(effect_number); }

  std::vector<int> history_;
};

}  // namespace services
