#pragma once
// Small libraries written inline, for tests of the asset formats.

#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace asset_test {

// Five colours, enough to tell every part of a picture apart.
inline const char* const kPalette =
    "k outline 000000\n"
    "w white ffffff\n"
    "r red ff0000\n"
    "g green 00ff00\n"
    "b blue 0000ff\n";

inline constexpr std::uint32_t kBlack = engine::Image::pack(0, 0, 0, 255);
inline constexpr std::uint32_t kWhite = engine::Image::pack(255, 255, 255, 255);
inline constexpr std::uint32_t kRed = engine::Image::pack(255, 0, 0, 255);
inline constexpr std::uint32_t kGreen = engine::Image::pack(0, 255, 0, 255);
inline constexpr std::uint32_t kBlue = engine::Image::pack(0, 0, 255, 255);
inline constexpr std::uint32_t kClear = 0;

inline engine::Assets sprites(const std::string& text) {
  return engine::Assets::parse({{"palette.pal", kPalette}, {"sprites/test.spr", text}});
}

inline engine::Assets sounds(const std::string& text) {
  return engine::Assets::parse({{"sounds/test.snd", text}});
}

// A frame as rows of palette codes again, for readable expectations.
inline std::vector<std::string> rows(const engine::Sprite& s, int frame) {
  std::vector<std::string> out;
  const engine::Image& img = s.frames[static_cast<std::size_t>(frame)];
  for (int y = 0; y < img.height; ++y) {
    std::string row;
    for (int x = 0; x < img.width; ++x) {
      std::uint32_t p = img.at(x, y);
      row += p == kBlack   ? 'k'
             : p == kWhite ? 'w'
             : p == kRed   ? 'r'
             : p == kGreen ? 'g'
             : p == kBlue  ? 'b'
             : p == kClear ? '.'
                           : '?';
    }
    out.push_back(row);
  }
  return out;
}

}  // namespace asset_test
