#pragma once
// The pop: the little burst drawn over a HUD counter when it changes. A picked-up coin bursts
// over the coin counter (`obj_coin_pop`), a new best over the distance counter (the HUD
// itself) and the best-distance banner at a death over the distance counter too
// (`obj_start_pop`). All three look the same, as set here.

#include <string_view>

namespace runner {

inline constexpr std::string_view kPopSprite = "s_pop";
// The burst plays at this rate, frames per frame.
inline constexpr double kPopSpeed = 0.5;
// The HUD draws at four times the art's size.
inline constexpr double kPopScale = 4;
// Over the first glyph of the counters: the y of all three, px from the overlay's top ...
inline constexpr double kPopY = 27;
// ... the x over the distance counter, px from the overlay's left ...
inline constexpr double kBestPopX = 26;
// ... and over the coin counter, px beyond the width of the count from the right edge.
inline constexpr double kCoinPopFromRight = 28;
// The new-best pop of the HUD shows the burst's first seven frames.
inline constexpr double kBestPopFrames = 7;

}  // namespace runner
