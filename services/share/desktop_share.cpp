#include "services/share/desktop_share.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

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
    fs::path source = content.images[i];
    if (source.is_relative()) source = workdir_ / source;
    std::error_code ec;
    // A missing picture leaves the share without it, as a sheet would.
    if (!fs::is_regular_file(source, ec)) continue;
    ok = fs::copy_file(source, last_folder_ / image_name(i, source), fs::copy_options::none, ec) && ok;
  }
  activity_ = ok ? kActivity : "";
}

}  // namespace services
