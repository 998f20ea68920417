#pragma once
// Pictures of a frame for sharing: the top-left part of what was drawn, saved over any
// earlier picture of the same name so that a crash never leaves half a file.

#include <filesystem>
#include <string>

#include "engine/gfx/sprite.h"

namespace app {

// The top-left width x height of `frame` (no more than it holds).
engine::Image crop_top_left(const engine::Image& frame, int width, int height);

// Saves the top-left width x height of `frame` as a PNG at `path`, written beside it first
// and then renamed over it. False with the reason in `why` when it could not.
bool save_frame_png(const engine::Image& frame, const std::filesystem::path& path, int width, int height,
                    std::string* why);

}  // namespace app
