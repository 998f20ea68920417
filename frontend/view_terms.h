#pragma once
// Where the front end places itself: the game view's edges and centre at the moment of use,
// and the lines and slots that the buttons of every screen share.

#include "engine/core/room.h"

namespace frontend {

// View 1, the game view, in room pixels: left, top, width, height, bottom and centre.
struct ViewTerms {
  double L = 0, T = 0, W = 0, H = 0;
  double B = 0;   // T + H
  double CX = 0;  // L + W / 2
  bool portrait = true;
};
ViewTerms view_terms(const engine::Room& room);

// Buttons come up from, and go back down to, this far below the view's bottom (px).
inline constexpr double kBelowView = 100;
// A leaving button is gone once it is this far below the view's bottom (px).
inline constexpr double kGoneBelow = 95;
// The act-anywhere buttons are gone a little sooner (px).
inline constexpr double kGoneBelowAnywhere = 90;
// Every button closes this share of the gap to its line per step.
inline constexpr double kButtonEase = 1.0 / 10.0;
// Distance between neighbours of a bottom row (px).
inline constexpr double kRowPitch = 106;
// Bottom rows rest this far above the view's bottom (px): higher in portrait, where the
// thumb reaches further, than in landscape.
inline constexpr double kBottomRestPortrait = 144;
inline constexpr double kBottomRestLandscape = 44;

// The line the bottom rows of the results, reel and payday screens rest on.
double bottom_rest(const ViewTerms& v);
// The x of member `index` (0 at the left) of a centred bottom row of `count` buttons.
double row_slot(const ViewTerms& v, int count, int index);

}  // namespace frontend
