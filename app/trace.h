#pragma once
// What the harness reports: one trace line per frame and the dump at exit, both JSON, and
// the checked files they go to.

#include <filesystem>
#include <fstream>
#include <string>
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

// The trace line of the frame just played (without the newline).
std::string trace_line(engine::Room& room, long long frame, const FrameRecord& record);
// The dump: the trace fields, the chain and both save files as read back from `workdir`.
std::string dump_text(engine::Room& room, long long frame, const FrameRecord& record,
                      const std::filesystem::path& workdir);

}  // namespace app
