#pragma once
// What the harness reports: one trace line per frame and the dump at exit, both JSON, and
// the checked files they go to.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/room.h"
#include "services/call_log.h"

namespace app {

// What reached the outside world during one frame.
struct FrameRecord {
  std::vector<std::pair<std::string, int>> sounds;  // asset name, priority
  std::vector<int> haptics;                         // effect numbers
  std::vector<services::Call> calls;                // every outside-service call
};

// A file the harness writes its report into: made (or emptied) before the first frame, so
// an unwritable path is refused at the start, and every later write checked, so a report
// that was lost is never taken for one that was written.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Creates or empties the file; false with the reason in `error`.
  bool open(const std::filesystem::path& path, std::string& error);
  bool is_open() const { return fd_ >= 0; }
  // Adds `text`; false (with the reason) once any write has failed.
  bool write(std::string_view text, std::string& error);
  // Writes what is left and closes; false with the reason when anything was lost.
  bool close(std::string& error);

 private:
  bool flush(std::string& error);
  bool fail(std::string& error);

  std::filesystem::path path_;
  int fd_ = -1;
  std::string pending_;
  bool failed_ = false;
};

// The trace line of the frame just played (without the newline).
std::string trace_line(engine::Room& room, long long frame, const FrameRecord& record);
// The dump: the trace fields, the chain and both save files as read back from `workdir`.
std::string dump_text(engine::Room& room, long long frame, const FrameRecord& record,
                      const std::filesystem::path& workdir);

}  // namespace app
