#pragma once
// RESTORE: after a yes to its question, erases all progress and starts the game over as on
// its very first start.

#include "frontend/settings/panel_control.h"

namespace frontend {

inline constexpr std::string_view kRestoreTitle = "RESTORE";
inline constexpr std::string_view kRestoreQuestion =
    "Game will be restored. Are you sure you want to continue?";

class obj_retore : public PanelControl {
 public:
  static constexpr std::string_view kTypeName = "obj_retore";
  using Parent = PanelControl;
  obj_retore();

 protected:
  std::string label() const override { return "RESTORE"; }
  void act() override;
};

// Erases all progress: the reminders, both save files and the carrier, then restarts the
// whole game, which finds nothing and takes the first-start road. The sound and the
// orientation are freed first, so the game agrees with the fresh files it is about to write.
void restore_everything(engine::Room& room);

}  // namespace frontend
