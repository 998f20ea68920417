#include "engine/data/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <random>
#include <system_error>

#include "engine/data/codec.h"
#include "engine/data/store_writer.h"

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
// A temporary is the file's name, this, and a random part.
constexpr std::string_view kTempMark = ".tmp.";
// Fresh random names tried before a save gives up on making its temporary; a clash is
// already rare, so only a folder that refuses every name reaches this.
constexpr int kTempNameTries = 100;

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

// A name no other save, in this process or another, is using: the process id alone is not
// enough (in a container every start of the game has the same one).
fs::path temp_name(const fs::path& path) {
  static std::atomic<std::uint64_t> counter{0};
  static const std::uint64_t seed = [] {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ static_cast<std::uint64_t>(::getpid()) ^
           static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }();
  // splitmix64 of the seed and the counter: every name of a process differs from the last.
  std::uint64_t z = seed + (++counter) * 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  fs::path tmp = path;
  tmp += std::string(kTempMark) + hex16(z);
  return tmp;
}

// Creates a temporary beside `path` that no one else has, never through a link, and locks
// it for as long as it is open, so remove_stale_temporaries leaves it alone. The open
// descriptor, or -1 with errno set.
int create_temporary(const fs::path& path, fs::path& tmp) {
  for (int attempt = 0; attempt < kTempNameTries; ++attempt) {
    tmp = temp_name(path);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX | LOCK_NB);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

LoadResult read_regular_file(const fs::path& path, std::string& data) {
  // Not blocking: a pipe at the save file's name must not stop the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return corrupt("cannot open " + path.string() + ": " + errno_text(errno));
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return corrupt("cannot inspect " + path.string() + ": " + errno_text(errno));
  if (S_ISDIR(st.st_mode)) return corrupt(path.string() + " is a folder");
  if (!S_ISREG(st.st_mode)) return corrupt(path.string() + " is not a regular file");
  if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes)
    return corrupt(path.string() + " is too large");
  std::array<char, 4096> buf{};
  while (true) {
    const ssize_t n = ::read(fd, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return corrupt("cannot read " + path.string() + ": " + errno_text(errno));
    if (n == 0) break;
    data.append(buf.data(), static_cast<std::size_t>(n));
    if (data.size() > kMaxFileBytes) return corrupt(path.string() + " is too large");
  }
  LoadResult ok;
  ok.status = LoadStatus::ok;
  return ok;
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
  // A save that is still on its way to the disk is what the file holds from now on.
  if (std::optional<std::string> queued = unwritten_text(path)) {
    LoadResult r = read_map_text(*queued);
    if (!r.ok()) r.message = path.string() + ": " + r.message;
    return r;
  }
  std::error_code ec;
  auto st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found) {
    LoadResult r;
    r.status = LoadStatus::missing;
    r.message = "no file at " + path.string();
    return r;
  }
  if (ec) return corrupt("cannot inspect " + path.string() + ": " + ec.message());
  std::string data;
  if (LoadResult read = read_regular_file(path, data); !read.ok()) return read;
  LoadResult r = read_map_text(data);
  if (!r.ok()) r.message = path.string() + ": " + r.message;
  return r;
}

bool save_map(const fs::path& path, const Map& map, std::string* error) {
  // An older save still queued must not land over this one.
  forget_unwritten(path);
  return write_map_file(path, write_map_text(map), error);
}

bool write_map_file(const fs::path& path, std::string_view text, std::string* error) {
  fs::path tmp;
  int fd = create_temporary(path, tmp);
  if (fd < 0) {
    set_error(error, "cannot create " + tmp.string() + ": " + errno_text(errno));
    return false;
  }
  auto fail = [&](const std::string& what) {
    int err = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    set_error(error, what + ": " + errno_text(err));
    return false;
  };
  if (!write_all(fd, text)) return fail("cannot write " + tmp.string());
  if (::fsync(fd) != 0) return fail("cannot sync " + tmp.string());
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail("cannot close " + tmp.string());
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot replace " + path.string());
  fs::path folder = path.parent_path();
  sync_folder(folder.empty() ? fs::path(".") : folder);
  return true;
}

int remove_stale_temporaries(const fs::path& path) {
  // A writer's temporary is unlocked for a moment after it is made: none may be in the
  // making while the leftovers are told apart.
  settle_unwritten(path);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const std::string prefix = path.filename().string() + std::string(kTempMark);
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  int removed = 0;
  for (; !ec && it != end; it.increment(ec)) {
    const fs::path entry = it->path();
    if (!entry.filename().string().starts_with(prefix)) continue;
    // Only a plain file, opened without following a link, and only when no save holds its
    // lock: that save's process has ended.
    const int fd = ::open(entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::unlink(entry.c_str()) == 0) {
      ++removed;
    }
    ::close(fd);
  }
  return removed;
}

fs::path move_aside(const fs::path& path) {
  forget_unwritten(path);
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path, ec))) return {};
  for (int n = 1; n <= kMaxAsideNames; ++n) {
    fs::path target = path;
    target += n == 1 ? std::string(".bad") : ".bad." + std::to_string(n);
    // A hard link is made only when the name is free, so no earlier file is ever replaced,
    // even by another process racing for the same name.
    if (::link(path.c_str(), target.c_str()) == 0) {
      if (::unlink(path.c_str()) == 0) return target;
      ::unlink(target.c_str());
      return {};
    }
    if (errno == EEXIST) continue;
    // No hard links here (some file systems, or a folder): a checked rename.
    if (fs::exists(fs::symlink_status(target, ec))) continue;
    if (::rename(path.c_str(), target.c_str()) == 0) return target;
    return {};
  }
  return {};
}

}  // namespace engine::ds
