#pragma once
// PNG files of whole images: the screenshots and the share picture are written this way,
// and tests read pictures back.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/gfx/sprite.h"

namespace engine {

// Writes `image` as an RGBA PNG, replacing what stands at `path`. The file appears whole or
// not at all: it is written beside its final name first, under a name of its own created
// never through a link, and then renamed. On failure returns false and, when
// `error` is given, says why.
bool save_png(const Image& image, const std::filesystem::path& path, std::string* error = nullptr);

// Writes `image` as a new file: at `path` when nothing stands there (a file, a folder or a
// link), else at the first free name of `path` with "_2", "_3", ... added before the
// extension. Nothing is opened through a link and nothing is replaced. The name written,
// or nullopt with the reason in `error`.
std::optional<std::filesystem::path> save_new_png(const Image& image, const std::filesystem::path& path,
                                                  std::string* error = nullptr);

// Reads a PNG (or any picture SDL2_image knows) as RGBA pixels; nullopt when it cannot.
std::optional<Image> load_png(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
