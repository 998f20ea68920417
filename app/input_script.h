#pragma once
// The harness's scripted input: one event per line, "#" starts a comment, each line
// "FRAME EVENT ARGS…" acting at the start of that frame.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/map.h"
#include "engine/input/input.h"

namespace app {

struct Coord {
  double value = 0;
  bool percent = false;
};

struct ScriptEvent {
  enum class Kind { press, release, move, key_down, key_up, dialog, async, fps, display };
  long long frame = 0;
  Kind kind = Kind::press;
  Coord x, y;
  engine::Key key = engine::Key::space;
  bool yes = false;
  engine::ds::Map answer;
  double fps = 60;
  int w = 0, h = 0;
};

struct ScriptResult {
  std::vector<ScriptEvent> events;  // in file order (frames ascending is not required)
  std::string error;                // "line N: why" when the script is bad
  bool ok() const { return error.empty(); }
};

ScriptResult parse_script(std::string_view text);

// Scripts are text that a person or a tool writes: a million events take about 20 MB.
inline constexpr std::size_t kMaxScriptBytes = 64u * 1024u * 1024u;

// Reads and parses the script file at `path`. Only a regular file is read, and only up to
// kMaxScriptBytes: a folder, a device or a pipe is refused with the reason (a pipe would
// stop the start-up until it is written to).
ScriptResult read_script_file(const std::filesystem::path& path);

// A parsed script indexed by frame, so a frame finds its events without a scan of the whole
// script.
class Script {
 public:
  Script() = default;
  explicit Script(std::vector<ScriptEvent> events);

  // The events of `frame`, in file order.
  std::span<const ScriptEvent> at(long long frame) const;
  // Every event, by frame and, within a frame, in file order.
  const std::vector<ScriptEvent>& events() const { return events_; }

 private:
  std::vector<ScriptEvent> events_;
};

}  // namespace app
