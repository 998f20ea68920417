#pragma once
// Where the settings screen's two web-link buttons stand: in the bottom corners, this far
// above the view's bottom and in from its sides (px).

namespace frontend {

inline constexpr double kCornerLinkAbove = 30;
inline constexpr double kCornerLinkInset = 20;

}  // namespace frontend
