#pragma once
#include <cstdint>

namespace engine {

// An opaque colour. The game's colour numbers are blue-green-red integers
// (red in the low byte), so 255 is pure red and 16777215 white.
struct Color {
  std::uint8_t r = 255, g = 255, b = 255;

  static constexpr Color rgb(int r, int g, int b) {
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
  }
  static constexpr Color from_bgr(std::uint32_t c) {
    return Color{static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
                 static_cast<std::uint8_t>((c >> 16) & 0xFF)};
  }
  constexpr std::uint32_t bgr() const {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16);
  }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite = Color::rgb(255, 255, 255);
inline constexpr Color kBlack = Color::rgb(0, 0, 0);
inline constexpr Color kRed = Color::rgb(255, 0, 0);

}  // namespace engine
