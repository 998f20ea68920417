#pragma once
// The three buttons of the title screen. They act on a press, and only while the title is
// up: a press that opens the picker or the settings, or holds the achievements, has changed
// the mode (or `achieve`) before the controller looks for the tap that starts a run.

#include "frontend/button.h"

namespace frontend {

// The title buttons stand in the bottom corners, this far in from the view's sides (px).
inline constexpr double kTitleCornerInset = 58;
// Their line, above the view's bottom in both orientations (px); the achievements button
// stands above the settings button.
inline constexpr double kTitleRest = 44;
inline constexpr double kAchieveRest = 120;

// Shared by the three: they leave once a run, the picker or the settings have begun, and
// rise from wherever they are made (the room's bottom edge when they come back).
class TitleButton : public Button {
 public:
  static constexpr std::string_view kTypeName = "obj_title_button";
  using Parent = Button;

 protected:
  using Button::Button;
  double rest_y(const ViewTerms& v) const override { return v.B - kTitleRest; }
  bool wanted() const override;
  bool enabled() const override;
};

// Who brings the title back; each makes the missing pieces in its own order.
enum class TitleReturn { from_picker, from_settings };

// Brings the title back without a room restart (the picker's choose button, the settings'
// BACK): each title button and the tutorial hint that is missing is made at the room's
// bottom edge and rises from there.
void bring_back_title(engine::Room& room, TitleReturn from);

}  // namespace frontend
