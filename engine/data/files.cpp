#include "engine/data/files.h"

#include <system_error>

#include "engine/data/store_writer.h"

namespace engine::ds {

namespace fs = std::filesystem;

bool file_exists(const fs::path& path) noexcept {
  if (unwritten_text(path)) return true;
  std::error_code ec;
  auto st = fs::status(path, ec);
  if (ec) return false;
  return fs::exists(st) && !fs::is_directory(st);
}

bool file_delete(const fs::path& path) noexcept {
  // A queued save would bring the file back.
  forget_unwritten(path);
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
