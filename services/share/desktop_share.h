#pragma once
// The desktop has no share sheet: a launched share is written into the "outbox" folder
// beside the save files, one numbered subfolder per share, holding the texts, the links and
// a copy of each image as it was at the launch. Only the game's own files are copied: plain
// files inside the save folder, reached through no link. An earlier share is never
// overwritten, and the files are named by the outbox alone, never after anything in the
// share.

#include <filesystem>

#include "services/share/share.h"

namespace services {

class DesktopShare final : public Share {
 public:
  static constexpr const char* kOutboxFolder = "outbox";
  static constexpr const char* kActivity = "outbox";
  static constexpr const char* kTextFile = "text.txt";
  static constexpr const char* kLinkFile = "link.txt";

  // Images given by a relative path are looked for in `workdir`, the save folder.
  DesktopShare(CallLog& calls, std::filesystem::path workdir);

  bool finished() const override { return finished_; }
  std::string activity() const override { return finished_ ? activity_ : ""; }

  // The folder the last launch wrote, empty when it could not write one.
  const std::filesystem::path& last_folder() const { return last_folder_; }

 private:
  void do_prepare() override { finished_ = false; }
  void do_launch(const ShareContent& content) override;
  // A new folder in the outbox, or an empty path when none could be made.
  std::filesystem::path make_folder();

  std::filesystem::path workdir_;
  int next_number_ = 1;
  bool finished_ = false;
  std::string activity_;
  std::filesystem::path last_folder_;
};

}  // namespace services
