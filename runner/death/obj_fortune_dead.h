#pragma once
// The second half of the broken fortune cookie. It falls and turns the other way from the
// body, so the halves fall apart, and when it lands after a run that ended short of the best
// it opens the fortune paper.

#include "engine/core/instance.h"
#include "runner/obj_player.h"

namespace runner {

inline constexpr double kPaperProbe = 4;      // px below the landed half
inline constexpr int kCookieHalfDepth = -10;  // beside the body

class obj_fortune_dead : public engine::Instance, public Movement {
 public:
  static constexpr std::string_view kTypeName = "obj_fortune_dead";
  using Parent = engine::Instance;
  void on_create() override;
  void on_step() override;
  void on_outside_room() override;

  int g = 1;  // 1 until the paper has been opened
};

}  // namespace runner
