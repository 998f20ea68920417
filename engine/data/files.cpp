#include "engine/data/files.h"

#include <system_error>

namespace engine::ds {

namespace fs = std::filesystem;

bool file_exists(const fs::path& path) noexcept {
  std::error_code ec;
  auto st = fs::status(path, ec);
  if (ec) return false;
  return fs::exists(st) && !fs::is_directory(st);
}

bool file_delete(const fs::path& path) noexcept {
  std::error_code ec;
  // symlink_status: a link is removed itself, never the file it points to.
  auto st = fs::symlink_status(path, ec);
  if (ec) return st.type() == fs::file_type::not_found;
  if (!fs::exists(st)) return true;
  if (fs::is_directory(st)) return false;
  fs::remove(path, ec);
  return !ec;
}

}  // namespace engine::ds
