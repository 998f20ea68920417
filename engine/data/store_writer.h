#pragma once
// Saves of the protected store written behind the caller, on a thread of their own, so the
// frame that asks for a save never waits on the disk (a save syncs its file, which can take
// milliseconds). Each save is still whole and atomic (see store.h): a crash at any moment
// leaves the old file or the new one.
//
// Saves of one file land in the order asked; one that has not started when a newer one of
// the same file is asked is dropped, so a burst of saves writes the last contents once or
// twice instead of every step. Until a save is on disk every reader in the process sees it:
// load_map answers from the queued text, and save_map, move_aside, file_exists and
// file_delete (files.h) first settle with the queued saves of their file.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/data/map.h"

namespace engine::ds {

// One failed try of a save, said as it happens. `retrying` is true when the save is tried
// again; a save whose last try failed is given up and the old file stands.
struct SaveFailure {
  std::filesystem::path path;
  std::string why;
  bool retrying = false;
};
using SaveFailureReport = std::function<void(const SaveFailure&)>;

class StoreWriter {
 public:
  StoreWriter();
  // Writes every save still queued before it returns.
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  // Queues `map` for `path` and returns at once. The save is tried up to `attempts` times
  // (at least once); every failed try goes to `report`, on the writer's thread, which must
  // not load or save through the store itself.
  void save(const std::filesystem::path& path, const Map& map, int attempts, SaveFailureReport report);
  // Waits until every save asked so far is on disk or given up. False when a save was given
  // up since the last flush.
  bool flush();

  // The text of the newest save of `path` that is not on disk: queued, being written, or
  // given up (the game goes on with what it asked to keep; the disk keeps the old file).
  // With the number it was asked under, so the newest of several writers can be told.
  struct Unwritten {
    std::string text;
    std::uint64_t asked = 0;
  };
  std::optional<Unwritten> unwritten(const std::filesystem::path& path) const;
  // Drops the queued save of `path` and waits for one being written: the file is then the
  // caller's to replace or remove.
  void forget(const std::filesystem::path& path);
  // Waits until the saves of `path` asked so far are on disk or given up.
  void settle(const std::filesystem::path& path);

 private:
  struct Pending {
    std::filesystem::path path;  // as the caller spelled it, for the write and its report
    std::string text;
    std::uint64_t asked = 0;
    int attempts = 1;
    SaveFailureReport report;
    bool queued = false;
    bool writing = false;
  };

  void run();

  mutable std::mutex mutex_;
  // Wakes the writer: a save was queued, or it is time to stop.
  std::condition_variable work_ready_;
  // Wakes those who wait for a save to end.
  std::condition_variable work_done_;
  std::map<std::filesystem::path, Pending> pending_;
  // Files with a queued save, oldest first; each at most once among the queued ones.
  std::deque<std::filesystem::path> queue_;
  bool writing_ = false;
  bool lost_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

// What the live writers of this process hold for `path` and have not written: the newest
// text, or nullopt when the file on disk is the newest.
std::optional<std::string> unwritten_text(const std::filesystem::path& path);
// Every live writer forgets `path` (see StoreWriter::forget).
void forget_unwritten(const std::filesystem::path& path);
// Every live writer settles `path` (see StoreWriter::settle).
void settle_unwritten(const std::filesystem::path& path);

}  // namespace engine::ds
