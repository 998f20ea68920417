#pragma once
// The picker's choose button, under the row: takes an unlocked selection, saves it and
// returns to the title without a room restart. On a locked selection it shows the locked
// sign and does nothing.

#include "frontend/button.h"

namespace runner {
class obj_game;
}

namespace frontend {

// The choose button rests this far below the runner's place (px).
inline constexpr double kChooseBelowRunner = 100;

// Whether a roster entry is locked in the picker's character map: only a 0 locks, so an
// identifier missing from the map counts as owned.
bool is_locked(const runner::obj_game& g, int index);

class btn_cha_pick : public Button {
 public:
  static constexpr std::string_view kTypeName = "btn_cha_pick";
  using Parent = Button;
  btn_cha_pick();

  void on_draw(engine::Canvas& canvas) override;

 protected:
  double slot_x(const ViewTerms& v) const override { return v.CX; }
  double rest_y(const ViewTerms& v) const override;
  bool wanted() const override;
  bool enabled() const override { return wanted(); }
  void act() override;
};

}  // namespace frontend
