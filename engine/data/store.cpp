/*
 * Saves a map as checksummed text and loads it back. On the way out, write_map_text builds the
 * whole file in memory and save_map puts it in place through a temporary file, in the order write,
 * sync, close, rename. On the way in, load_map reads the bytes with a size limit and read_map_text
 * checks header, end line and checksum before it parses any entry. Failures are reported through
 * results and messages, and move_aside frees the path of a file the caller could not use.
 */
#include "engine/data/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <system_error>

#include "engine/data/codec.h"

namespace engine::ds {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "zh-map/1\n";
constexpr std::string_view kEndTag = "end ";
constexpr std::size_t kChecksumDigits = 16;
// Save files hold a few dozen keys; anything this big is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 16u * 1024u * 1024u;
// How many ".bad.N" names move_aside tries before giving up.
constexpr int kMaxAsideNames = 10000;

// The xor comes before the multiplication, which wraps modulo 2^64. Any change here makes existing
// files fail their checksum.
std::uint64_t fnv1a64(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

// Fills from the right and keeps leading zeros, so the length is fixed: 0x1f gives
// 000000000000001f.
std::string hex16(std::uint64_t v) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s(kChecksumDigits, '0');
  for (std::size_t i = 0; i < kChecksumDigits; ++i) {
    s[kChecksumDigits - 1 - i] = kDigits[v & 0x0f];
    v >>= 4;
  }
  return s;
}

// Starts from a fresh result, so entries parsed before an error never reach the caller.
LoadResult corrupt(std::string message) {
  LoadResult r;
  r.status = LoadStatus::corrupt;
  r.message = std::move(message);
  return r;
}

// A whole number in its one decimal spelling (no sign, no leading zeros).
std::optional<std::size_t> read_count(std::string_view& in) {
  std::size_t len = 0;
  while (len < in.size() && in[len] >= '0' && in[len] <= '9') ++len;
  if (len == 0 || (len > 1 && in[0] == '0')) return std::nullopt;
  std::size_t n = 0;
  // A digit run too large for size_t fails here instead of wrapping.
  auto res = std::from_chars(in.data(), in.data() + len, n);
  if (res.ec != std::errc() || res.ptr != in.data() + len) return std::nullopt;
  in.remove_prefix(len);
  return n;
}

std::string errno_text(int err) {
  return std::generic_category().message(err);
}

void set_error(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// One write may take only part of the bytes, so the loop goes on with the rest; a call interrupted
// by a signal is repeated.
bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes the rename itself survive a power cut. Some file systems cannot sync a folder; the
// file is in place all the same, so that is not a failure.
void sync_folder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

fs::path temp_name(const fs::path& path) {
  // Unique within the process and across processes sharing the folder.
  static std::atomic<unsigned> counter{0};
  // Extending the full path keeps the temporary file in the target's folder, as rename cannot
  // cross file systems. For process 4211, "save" first becomes "save.tmp.4211.0".
  fs::path tmp = path;
  tmp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
  return tmp;
}

}  // namespace

std::string write_map_text(const Map& map) {
  std::string out(kHeader);
  for (const auto& [key, value] : map) {
    codec::append_quoted(out, key);
    out.push_back(' ');
    codec::append_value(out, value);
    out.push_back('\n');
  }
  // Taken before the end line is added, so it covers the header and all entries with their line
  // ends. The reader must hash the same range.
  std::uint64_t sum = fnv1a64(out);
  out += kEndTag;
  out += std::to_string(map.size());
  out.push_back(' ');
  out += hex16(sum);
  out.push_back('\n');
  return out;
}

LoadResult read_map_text(std::string_view text) {
  if (text.substr(0, kHeader.size()) != kHeader) return corrupt("not a saved map (bad header)");
  if (text.back() != '\n') return corrupt("cut off (no final line end)");
  // The search starts before the final line end and finds the one that closes the previous line.
  // For a text of only the header, rfind returns npos, adding 1 wraps to 0, and the next test
  // refuses it.
  std::size_t end_line = text.rfind('\n', text.size() - 2) + 1;  // The header ends in '\n'.
  if (end_line < kHeader.size()) return corrupt("cut off (no checksum line)");
  std::string_view body = text.substr(0, end_line);
  std::string_view tail = text.substr(end_line, text.size() - 1 - end_line);
  if (tail.substr(0, kEndTag.size()) != kEndTag) return corrupt("cut off (no checksum line)");
  tail.remove_prefix(kEndTag.size());
  auto count = read_count(tail);
  // What remains must be one space and 16 digits, 17 characters in all.
  if (!count || tail.size() != 1 + kChecksumDigits || tail.front() != ' ') {
    return corrupt("malformed checksum line");
  }
  if (tail.substr(1) != hex16(fnv1a64(body))) return corrupt("checksum mismatch (damaged or edited)");

  LoadResult result;
  std::string_view rest = body.substr(kHeader.size());
  std::size_t line = 2;
  while (!rest.empty()) {
    auto key = codec::read_quoted(rest);
    bool spaced = key && !rest.empty() && rest.front() == ' ';
    if (spaced) rest.remove_prefix(1);
    // A value exists only if the key was read and a space followed, so testing the value alone
    // also makes *key valid below.
    auto value = spaced ? codec::read_value(rest) : std::nullopt;
    if (!value || rest.empty() || rest.front() != '\n') {
      return corrupt("malformed entry on line " + std::to_string(line));
    }
    rest.remove_prefix(1);
    // The writer cannot repeat a key, and set() would silently replace the first value.
    if (result.map.has(*key)) return corrupt("key repeated on line " + std::to_string(line));
    result.map.set(*key, std::move(*value));
    ++line;
  }
  // The count stands on the end line, outside the checksum, so it needs its own check.
  if (result.map.size() != *count) return corrupt("entry count mismatch");
  result.status = LoadStatus::ok;
  return result;
}

LoadResult load_map(const fs::path& path) {
  std::error_code ec;
  auto st = fs::status(path, ec);
  // Tested before ec, because a missing file can set ec too and must not be reported as corrupt.
  if (st.type() == fs::file_type::not_found) {
    LoadResult r;
    r.status = LoadStatus::missing;
    r.message = "no file at " + path.string();
    return r;
  }
  if (ec) return corrupt("cannot inspect " + path.string() + ": " + ec.message());
  if (fs::is_directory(st)) return corrupt(path.string() + " is a folder");
  auto size = fs::file_size(path, ec);
  if (!ec && size > kMaxFileBytes) return corrupt(path.string() + " is too large");

  std::ifstream in(path, std::ios::binary);
  if (!in) return corrupt("cannot open " + path.string());
  std::string data;
  std::array<char, 4096> buf{};
  while (in) {
    in.read(buf.data(), buf.size());
    // The last, short read puts the stream in a failed state but still delivers bytes, so gcount
    // decides how much to append: 5000 bytes arrive as 4096 and then 904.
    data.append(buf.data(), static_cast<std::size_t>(in.gcount()));
    // Checked again while reading, since file_size may have failed or the file may have grown.
    if (data.size() > kMaxFileBytes) return corrupt(path.string() + " is too large");
  }
  if (in.bad()) return corrupt("cannot read " + path.string());
  LoadResult r = read_map_text(data);
  if (!r.ok()) r.message = path.string() + ": " + r.message;
  return r;
}

bool save_map(const fs::path& path, const Map& map, std::string* error) {
  const std::string text = write_map_text(map);
  const fs::path tmp = temp_name(path);
  // O_EXCL refuses a name that already exists, so a leftover temporary file is never written over.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    set_error(error, "cannot create " + tmp.string() + ": " + errno_text(errno));
    return false;
  }
  auto fail = [&](const std::string& what) {
    // Saved first, because close and unlink may overwrite errno.
    int err = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    set_error(error, what + ": " + errno_text(err));
    return false;
  };
  if (!write_all(fd, text)) return fail("cannot write " + tmp.string());
  // The data must be on disk before the rename; otherwise a power cut could leave the new name on
  // incomplete contents.
  if (::fsync(fd) != 0) return fail("cannot sync " + tmp.string());
  int closed = ::close(fd);
  // Tells fail() that the descriptor is gone, so it is not closed a second time.
  fd = -1;
  if (closed != 0) return fail("cannot close " + tmp.string());
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot replace " + path.string());
  fs::path folder = path.parent_path();
  // A bare file name has an empty parent path, which stands for the current folder.
  sync_folder(folder.empty() ? fs::path(".") : folder);
  return true;
}

fs::path move_aside(const fs::path& path) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link whose target is gone can still be moved.
  if (!fs::exists(fs::symlink_status(path, ec))) return {};
  for (int n = 1; n <= kMaxAsideNames; ++n) {
    fs::path target = path;
    target += n == 1 ? std::string(".bad") : ".bad." + std::to_string(n);
    // A hard link is made only when the name is free, so no earlier file is ever replaced,
    // even by another process racing for the same name.
    if (::link(path.c_str(), target.c_str()) == 0) {
      // For a moment the file has both names. If the old one cannot be removed, the new one is
      // taken away again and the call reports that nothing moved.
      if (::unlink(path.c_str()) == 0) return target;
      ::unlink(target.c_str());
      return {};
    }
    // Name taken: try the next number. Other errors fall through to the rename.
    if (errno == EEXIST) continue;
    // No hard links here (some file systems, or a folder): a checked rename.
    if (fs::exists(fs::symlink_status(target, ec))) continue;
    if (::rename(path.c_str(), target.c_str()) == 0) return target;
    return {};
  }
  // Reached only when all the candidate names were taken.
  return {};
}

}  // namespace engine::ds
