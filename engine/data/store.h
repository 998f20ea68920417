#pragma once
// The protected store: a whole map saved to and loaded from one file. The file carries a
// versioned header and a checksum over everything before it, so a damaged or hand-edited
// file reads as corrupt instead of as wrong progress. Saving is atomic (a temporary file in
// the same folder, synced, then renamed over the old one), so a crash at any moment leaves
// either the old file or the new one, never a mixture. The game's saves are written behind
// its frames by a StoreWriter (store_writer.h), with the same guarantee.
//
// File form, one line each (keys and texts quoted and escaped, see codec.h):
//   zh-map/1
//   "key" n120
//   "ds" t"zh-list/1(n100,n115)"
//   end <entry count> <FNV-1a 64 of every byte above, 16 lower-case hex digits>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/data/map.h"

namespace engine::ds {

enum class LoadStatus { ok, missing, corrupt };

struct LoadResult {
  LoadStatus status = LoadStatus::missing;
  // The contents when ok, empty otherwise.
  Map map;
  // What went wrong, for the log; empty when ok.
  std::string message;

  bool ok() const { return status == LoadStatus::ok; }
};

// Missing only when nothing is at `path`; anything that cannot be read as a regular file (a
// folder, a pipe, a device, no permission, damaged contents) is corrupt. Reading never
// waits: a pipe is told apart without opening it for a blocking read. A save of `path` that
// a writer (store_writer.h) has not written yet is read as the file.
LoadResult load_map(const std::filesystem::path& path);

// Replaces the file at `path` with `map` before it returns. The temporary file has a name
// of its own that no other save uses, so a leftover of an ended process never stands in the
// way. On failure the old file is left as it was, no temporary file is left behind and
// `error` (when given) says why. A save of `path` still queued on a writer is dropped
// first, so it never lands over this one.
bool save_map(const std::filesystem::path& path, const Map& map, std::string* error = nullptr);
// save_map's atomic write of a map's text, without looking at the writers: what a writer's
// own thread calls.
bool write_map_file(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);

// Deletes the temporary files of `path` that saves of ended processes left behind (a save
// interrupted before its rename); a save in progress keeps its own, and a queued save of
// `path` is written first. The number deleted.
int remove_stale_temporaries(const std::filesystem::path& path);

// Renames an unreadable file out of the way to `path` + ".bad", or ".bad.2", ".bad.3", … when
// that name is taken, so an earlier one is never overwritten. Returns the new path, or an
// empty path when nothing could be moved. A save of `path` still queued is dropped first.
std::filesystem::path move_aside(const std::filesystem::path& path);

// The text a file for `map` holds, and the map such a text holds; exposed for the tests and
// the harness's dump.
std::string write_map_text(const Map& map);
LoadResult read_map_text(std::string_view text);

}  // namespace engine::ds
