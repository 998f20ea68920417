#pragma once
// The death body: the runner itself, turned into this object at its last life. It keeps the
// runner's position and movement fields.

#include <string>

#include "engine/core/instance.h"
#include "runner/obj_player.h"

namespace runner {

class obj_player_die : public engine::Instance, public Movement {
 public:
  static constexpr std::string_view kTypeName = "obj_player_die";
  using Parent = engine::Instance;
  void on_changed_from(engine::Instance& old) override;
  void on_create() override;
  void on_outside_room() override;

  std::string pick_cha;
  int g = 1;  // 1 until the ghost has been made
};

}  // namespace runner
