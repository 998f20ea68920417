#pragma once
// Plain file checks for the save files. Neither ever throws: a file system error reads as
// "not there" or "not deleted". Both count a save still on its way to the disk
// (store_writer.h): such a file exists, and deleting it drops the save.

#include <filesystem>

namespace engine::ds {

// True when something other than a folder stands at `path`.
bool file_exists(const std::filesystem::path& path) noexcept;
// Deletes the file at `path`; true when no file is left there (also when there was none).
// A folder is never deleted.
bool file_delete(const std::filesystem::path& path) noexcept;

}  // namespace engine::ds
