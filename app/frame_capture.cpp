/*
 * Cuts the top-left corner out of a frame. Saving refuses an empty cut before it touches the disk,
 * then encodes into a .part file, so a failed encoding leaves the earlier picture as it was.
 */
#include "app/frame_capture.h"

#include <algorithm>
#include <system_error>

#include "engine/platform/png.h"

namespace app {

engine::Image crop_top_left(const engine::Image& frame, int width, int height) {
  engine::Image out;
  // A negative size gives 0 and one too large gives the frame's own: 500 asked of a 320-wide frame
  // gives 320.
  out.width = std::clamp(width, 0, frame.width);
  out.height = std::clamp(height, 0, frame.height);
  out.pixels.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.pixels.push_back(frame.at(x, y));
  return out;
}

bool save_frame_png(const engine::Image& frame, const std::filesystem::path& path, int width, int height,
                    std::string* why) {
  const engine::Image picture = crop_top_left(frame, width, height);
  if (picture.width == 0 || picture.height == 0) {
    if (why) *why = "the frame is empty";
    return false;
  }
  std::filesystem::path temporary = path;
  temporary += ".part";
  if (!engine::save_png(picture, temporary, why)) return false;
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    // Copied before the remove below overwrites `ec`.
    if (why) *why = ec.message();
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace app
