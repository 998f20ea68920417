#include "services/share/desktop_share.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

namespace services {
namespace {

namespace fs = std::filesystem;

// More shares than anyone makes; keeps a full or broken disk from looping for ever.
constexpr int kMaxShareFolders = 1'000'000;
constexpr std::array<std::string_view, 3> kImageExtensions = {".png", ".jpg", ".jpeg"};
// The extension of an image whose own is none of the above.
constexpr std::string_view kOtherImageExtension = ".img";

std::string folder_name(int number) {
  std::array<char, 32> buf{};
  std::snprintf(buf.data(), buf.size(), "share_%04d", number);
  return buf.data();
}

// Only the kind of the image is taken over from its name, and only a known kind.
std::string image_name(std::size_t index, const fs::path& source) {
  std::string ext = source.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  if (std::find(kImageExtensions.begin(), kImageExtensions.end(), ext) == kImageExtensions.end()) {
    ext = kOtherImageExtension;
  }
  std::string name = index == 0 ? "picture" : "picture_" + std::to_string(index + 1);
  return name + ext;
}

// Whether `path`, with every link resolved, is `folder` or lies inside it.
bool within(const fs::path& path, const fs::path& folder) {
  auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return f == folder.end();
}

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Opens the image `name` for reading when it is a file of the save folder itself: a plain
// regular file inside `workdir`, not reached through a link and with no other name
// elsewhere. Anything else (a path out of the folder, a link, a folder, a pipe) gives -1.
int open_own_file(const fs::path& workdir, const std::string& name) {
  if (name.empty()) return -1;
  fs::path path = name;
  if (path.is_relative()) path = workdir / path;
  const fs::path leaf = path.filename();
  if (leaf.empty() || leaf == "." || leaf == "..") return -1;
  std::error_code ec;
  const fs::path root = fs::canonical(workdir, ec);
  if (ec) return -1;
  const fs::path parent = fs::canonical(path.parent_path(), ec);
  if (ec || !within(parent, root)) return -1;
  const int fd = ::open((parent / leaf).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Copies what `from` holds into the new file `to`; false when any of it could not be written.
bool copy_into_new_file(int from, const fs::path& to) {
  Fd out{::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
  if (out.fd < 0) return false;
  std::array<char, 1 << 16> buf{};
  while (true) {
    const ssize_t n = ::read(from, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(out.fd, buf.data() + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      done += w;
    }
  }
  const int fd = std::exchange(out.fd, -1);
  return ::close(fd) == 0;
}

bool write_lines(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const auto& line : lines) out << line << '\n';
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace

DesktopShare::DesktopShare(CallLog& calls, fs::path workdir) : Share(calls), workdir_(std::move(workdir)) {}

fs::path DesktopShare::make_folder() {
  const fs::path outbox = workdir_ / kOutboxFolder;
  std::error_code ec;
  fs::create_directories(outbox, ec);
  if (!fs::is_directory(outbox, ec)) return {};
  for (; next_number_ <= kMaxShareFolders; ++next_number_) {
    fs::path folder = outbox / folder_name(next_number_);
    // create_directory says false for a folder that is already there: an earlier share,
    // from this run or another, which must stay as it is.
    if (fs::create_directory(folder, ec)) {
      ++next_number_;
      return folder;
    }
    if (ec) return {};
  }
  return {};
}

void DesktopShare::do_launch(const ShareContent& content) {
  last_folder_ = make_folder();
  finished_ = true;
  if (last_folder_.empty()) {
    activity_.clear();  // nothing could be written: as if the sheet was cancelled
    return;
  }
  bool ok = true;
  if (!content.texts.empty()) ok = write_lines(last_folder_ / kTextFile, content.texts) && ok;
  if (!content.links.empty()) ok = write_lines(last_folder_ / kLinkFile, content.links) && ok;
  for (std::size_t i = 0; i < content.images.size(); ++i) {
    // A missing picture, or one that is not the game's own, leaves the share without it.
    const Fd source{open_own_file(workdir_, content.images[i])};
    if (source.fd < 0) continue;
    ok = copy_into_new_file(source.fd, last_folder_ / image_name(i, content.images[i])) && ok;
  }
  activity_ = ok ? kActivity : "";
}

}  // namespace services
