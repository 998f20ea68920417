#pragma once
// PNG files of whole images: the screenshots and the share picture are written this way,
// and tests read pictures back.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/gfx/sprite.h"

namespace engine {

// Writes `image` as an RGBA PNG. The file appears whole or not at all: it is
// written beside its final name first and then renamed. On failure returns false and, when
// `error` is given, says why.
bool save_png(const Image& image, const std::filesystem::path& path, std::string* error = nullptr);

// Reads a PNG (or any picture SDL2_image knows) as RGBA pixels; nullopt when it cannot.
std::optional<Image> load_png(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
