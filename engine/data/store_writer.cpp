#include "engine/data/store_writer.h"

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

#include "engine/data/store.h"

namespace engine::ds {

namespace fs = std::filesystem;

namespace {

// Every save of the process is numbered, so the newest of two writers' texts can be told.
std::atomic<std::uint64_t> next_asked{0};

// The writers alive in this process, which every load and replacement of a file consults.
// Never destroyed: a writer may still be ended from another static's destructor.
struct Registry {
  std::mutex mutex;
  std::vector<StoreWriter*> writers;
};
Registry& registry() {
  static Registry* r = new Registry;
  return *r;
}

// One file, one key: the same file reached by a spelling with "." or "//" in it is the same.
fs::path key_of(const fs::path& path) {
  return path.lexically_normal();
}

}  // namespace

StoreWriter::StoreWriter() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.writers.push_back(this);
}

StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_ready_.notify_all();
  // The thread writes everything queued before it ends.
  if (thread_.joinable()) thread_.join();
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.writers.erase(std::remove(r.writers.begin(), r.writers.end(), this), r.writers.end());
}

void StoreWriter::save(const fs::path& path, const Map& map, int attempts, SaveFailureReport report) {
  std::string text = write_map_text(map);
  fs::path key = key_of(path);
  std::lock_guard lock(mutex_);
  Pending& p = pending_[key];
  p.path = path;
  p.text = std::move(text);
  p.asked = ++next_asked;
  p.attempts = std::max(1, attempts);
  p.report = std::move(report);
  if (!p.queued) {
    p.queued = true;
    queue_.push_back(std::move(key));
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  work_ready_.notify_one();
}

bool StoreWriter::flush() {
  std::unique_lock lock(mutex_);
  work_done_.wait(lock, [this] { return queue_.empty() && !writing_; });
  return !std::exchange(lost_, false);
}

std::optional<StoreWriter::Unwritten> StoreWriter::unwritten(const fs::path& path) const {
  const fs::path key = key_of(path);
  std::lock_guard lock(mutex_);
  auto it = pending_.find(key);
  if (it == pending_.end()) return std::nullopt;
  return Unwritten{it->second.text, it->second.asked};
}

void StoreWriter::forget(const fs::path& path) {
  const fs::path key = key_of(path);
  std::unique_lock lock(mutex_);
  work_done_.wait(lock, [&] {
    auto it = pending_.find(key);
    return it == pending_.end() || !it->second.writing;
  });
  // The writer skips a queued name that has no save any more.
  pending_.erase(key);
}

void StoreWriter::settle(const fs::path& path) {
  const fs::path key = key_of(path);
  std::unique_lock lock(mutex_);
  work_done_.wait(lock, [&] {
    auto it = pending_.find(key);
    return it == pending_.end() || (!it->second.queued && !it->second.writing);
  });
}

void StoreWriter::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    work_ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and nothing is left to write
    const fs::path key = std::move(queue_.front());
    queue_.pop_front();
    auto it = pending_.find(key);
    if (it == pending_.end() || !it->second.queued) {
      work_done_.notify_all();
      continue;
    }
    Pending& p = it->second;
    p.queued = false;
    p.writing = true;
    writing_ = true;
    const fs::path path = p.path;
    const std::string text = p.text;
    const std::uint64_t asked = p.asked;
    const int attempts = p.attempts;
    const SaveFailureReport report = p.report;
    lock.unlock();

    bool written = false;
    for (int attempt = 1; attempt <= attempts && !written; ++attempt) {
      std::string why;
      written = write_map_file(path, text, &why);
      if (!written && report) report({path, why, attempt < attempts});
    }

    lock.lock();
    // Still there: forget waits while a save of its file is being written.
    Pending& done = pending_.at(key);
    done.writing = false;
    writing_ = false;
    if (done.asked == asked) {
      // Nothing newer was asked meanwhile: on disk, readers go to the file again; given up,
      // they keep the text.
      if (written) {
        pending_.erase(key);
      } else {
        lost_ = true;
      }
    }
    work_done_.notify_all();
  }
}

std::optional<std::string> unwritten_text(const fs::path& path) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::optional<StoreWriter::Unwritten> newest;
  for (const StoreWriter* w : r.writers) {
    auto u = w->unwritten(path);
    if (u && (!newest || u->asked > newest->asked)) newest = std::move(u);
  }
  if (!newest) return std::nullopt;
  return std::move(newest->text);
}

void forget_unwritten(const fs::path& path) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  for (StoreWriter* w : r.writers) w->forget(path);
}

void settle_unwritten(const fs::path& path) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  for (StoreWriter* w : r.writers) w->settle(path);
}

}  // namespace engine::ds
