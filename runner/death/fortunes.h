#pragma once
// What a fortune cookie holds: fifteen sayings and one picture.

#include <array>
#include <string_view>

namespace runner {

struct Fortune {
  std::string_view text;  // "#" breaks the line; empty for the picture
  bool soul = false;      // the picture of the soul instead of a saying
};

inline constexpr int kFortuneCount = 16;
extern const std::array<Fortune, kFortuneCount> kFortunes;

}  // namespace runner
