#pragma once
// Small sprites drawn as text for the drawing tests: one string per row, one character per
// pixel.

#include <string>
#include <vector>

#include "engine/gfx/sprite.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace test_art {

// '.' transparent, '#' white, 'R' red, 'G' green, 'B' blue, 'K' black, 'h' white at half
// alpha (128).
inline std::uint32_t pixel_of(char c) {
  switch (c) {
    case '#':
      return engine::Image::pack(255, 255, 255, 255);
    case 'R':
      return engine::Image::pack(255, 0, 0, 255);
    case 'G':
      return engine::Image::pack(0, 255, 0, 255);
    case 'B':
      return engine::Image::pack(0, 0, 255, 255);
    case 'K':
      return engine::Image::pack(0, 0, 0, 255);
    case 'h':
      return engine::Image::pack(255, 255, 255, 128);
    default:
      return 0;
  }
}

inline engine::Image image(const std::vector<std::string>& rows) {
  engine::Image img;
  img.height = static_cast<int>(rows.size());
  img.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  for (const std::string& row : rows) {
    for (char c : row) img.pixels.push_back(pixel_of(c));
  }
  return img;
}

inline engine::Sprite sprite(std::string name, const std::vector<std::vector<std::string>>& frames,
                             double xorigin = 0, double yorigin = 0) {
  engine::Sprite s;
  s.name = std::move(name);
  for (const auto& rows : frames) s.frames.push_back(image(rows));
  if (!s.frames.empty()) {
    s.width = s.frames[0].width;
    s.height = s.frames[0].height;
  }
  s.xorigin = xorigin;
  s.yorigin = yorigin;
  s.mask = {0, 0, static_cast<double>(s.width), static_cast<double>(s.height)};
  return s;
}

// Held while a window and its renderer are made: the graphics driver behind them keeps
// allocations for the life of the process, which the leak checker would blame on us.
struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
  __lsan::ScopedDisabler disabler;
#endif
};

}  // namespace test_art
