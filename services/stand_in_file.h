#pragma once
// The desktop stand-ins keep what a phone's services would remember (sign-in, best scores,
// scheduled reminders) in small files beside the save files, in the same protected form.

#include <filesystem>

#include "engine/data/map.h"

namespace services {

// The map in the stand-in file at `path`. A missing file reads as empty; an unreadable one
// is moved aside (to ".bad") so nothing is lost, and reads as empty too.
engine::ds::Map load_stand_in(const std::filesystem::path& path);
// Replaces the file at `path` with `map`; false when it could not be written.
bool save_stand_in(const std::filesystem::path& path, const engine::ds::Map& map);

}  // namespace services
