// Saves written behind the frame: the last contents asked for always land, every reader sees
// a save from the moment it is asked, an ended writer has written everything, a failure is
// said, and a crash at any moment leaves a whole file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/data/files.h"
#include "engine/data/store.h"
#include "engine/data/store_writer.h"
#include "tests/support/temp_dir.h"

namespace engine::ds {
namespace {

namespace fs = std::filesystem;
using zh_test::TempDir;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// What the disk holds, read past any writer.
LoadResult on_disk(const fs::path& p) {
  return read_map_text(read_file(p));
}

Map scored(double score) {
  Map m;
  m.set("score", score);
  m.set("ds", "zh-list/1(n100,n115,n127,n140,n163)");
  return m;
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Holds a writer's thread in a save that fails into a missing folder, until released, so
// what follows it is provably still queued.
class Gate {
 public:
  void hold(StoreWriter& writer, const fs::path& folder) {
    writer.save(folder / "no such folder" / "held.dat", Map{}, 1, [this](const SaveFailure&) {
      std::unique_lock lock(mutex_);
      entered_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return open_; });
    });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return entered_; });
  }
  void release() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool open_ = false;
};

TEST(StoreWriter, ABurstOfSavesEndsWithTheLastContentsOnDisk) {
  TempDir dir;
  const fs::path settings = dir.path() / "settingdata.dat";
  const fs::path chars = dir.path() / "chardata.dat";
  StoreWriter writer;
  for (int i = 0; i <= 500; ++i) {
    writer.save(settings, scored(i), 2, nullptr);
    if (i % 7 == 0) writer.save(chars, scored(-i), 2, nullptr);
  }
  ASSERT_TRUE(writer.flush());
  EXPECT_EQ(read_file(settings), write_map_text(scored(500)));
  EXPECT_EQ(read_file(chars), write_map_text(scored(-497)));
  EXPECT_FALSE(unwritten_text(settings));
  EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"chardata.dat", "settingdata.dat"}));
}

TEST(StoreWriter, EveryReaderSeesAQueuedSaveAtOnce) {
  TempDir dir;
  const fs::path path = dir.path() / "settingdata.dat";
  ASSERT_TRUE(save_map(path, scored(1)));
  StoreWriter writer;
  Gate gate;
  gate.hold(writer, dir.path());
  writer.save(path, scored(2), 2, nullptr);
  writer.save(dir.path() / "chardata.dat", scored(3), 2, nullptr);
  // Nothing has reached the disk, yet the game reads what it saved.
  EXPECT_EQ(on_disk(path).map, scored(1));
  EXPECT_EQ(load_map(path).map, scored(2));
  EXPECT_EQ(load_map(dir.path() / "." / "settingdata.dat").map, scored(2));
  EXPECT_FALSE(fs::exists(dir.path() / "chardata.dat"));
  EXPECT_TRUE(file_exists(dir.path() / "chardata.dat"));
  EXPECT_EQ(load_map(dir.path() / "chardata.dat").map, scored(3));
  gate.release();
  EXPECT_FALSE(writer.flush());  // the held save was given up
  EXPECT_EQ(on_disk(path).map, scored(2));
  EXPECT_EQ(on_disk(dir.path() / "chardata.dat").map, scored(3));
}

TEST(StoreWriter, AFileReplacedOrDeletedMeanwhileIsNotOverwrittenByAnOlderSave) {
  TempDir dir;
  const fs::path path = dir.path() / "settingdata.dat";
  const fs::path deleted = dir.path() / "chardata.dat";
  ASSERT_TRUE(save_map(deleted, scored(0)));
  StoreWriter writer;
  Gate gate;
  gate.hold(writer, dir.path());
  writer.save(path, scored(1), 2, nullptr);
  writer.save(deleted, scored(1), 2, nullptr);
  // A save that waits for the disk, then a deletion, both asked after the queued ones.
  ASSERT_TRUE(save_map(path, scored(2)));
  EXPECT_TRUE(file_delete(deleted));
  EXPECT_FALSE(file_exists(deleted));
  EXPECT_EQ(load_map(deleted).status, LoadStatus::missing);
  gate.release();
  writer.flush();
  EXPECT_EQ(on_disk(path).map, scored(2));
  EXPECT_FALSE(fs::exists(deleted));
}

TEST(StoreWriter, AnEndedWriterHasWrittenEverything) {
  TempDir dir;
  const fs::path path = dir.path() / "settingdata.dat";
  {
    StoreWriter writer;
    for (int i = 0; i < 50; ++i) writer.save(path, scored(i), 2, nullptr);
  }
  EXPECT_EQ(read_file(path), write_map_text(scored(49)));
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"settingdata.dat"});
  EXPECT_FALSE(unwritten_text(path));
}

TEST(StoreWriter, AFailedSaveIsSaidTriedAgainAndTheOldFileStands) {
  TempDir dir;
  // The file's name is a folder: no save can be renamed over it.
  const fs::path path = dir.path() / "settingdata.dat";
  fs::create_directory(path);
  std::vector<SaveFailure> said;
  std::mutex mutex;
  StoreWriter writer;
  writer.save(path, scored(7), 2, [&](const SaveFailure& f) {
    std::lock_guard lock(mutex);
    said.push_back(f);
  });
  EXPECT_FALSE(writer.flush());
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0].path, path);
  EXPECT_FALSE(said[0].why.empty());
  EXPECT_TRUE(said[0].retrying);
  EXPECT_FALSE(said[1].retrying);
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"settingdata.dat"});
  // The game goes on with what it asked to keep; a later flush has nothing new to say.
  EXPECT_EQ(load_map(path).map, scored(7));
  EXPECT_TRUE(writer.flush());

  // Once the way is clear, the next save lands.
  fs::remove(path);
  writer.save(path, scored(8), 2, nullptr);
  EXPECT_TRUE(writer.flush());
  EXPECT_EQ(on_disk(path).map, scored(8));
  EXPECT_EQ(said.size(), 2u);
}

TEST(StoreWriter, AKillAtAnyMomentLeavesAWholeFileOfOneSave) {
  // A child saves bigger and bigger maps behind its back as fast as it can and is killed
  // after a different delay each time: the file is always one of the saves it asked for,
  // and the next start clears what the kill left.
  TempDir dir;
  const fs::path path = dir.path() / "settingdata.dat";
  ASSERT_TRUE(save_map(path, scored(-1)));
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      StoreWriter writer;
      for (int i = 0;; ++i) {
        Map m = scored(i);
        m.set("padding", std::string(static_cast<std::size_t>(i % 64) * 512, 'x'));
        writer.save(path, m, 2, nullptr);
        if (i % 16 == 0) writer.flush();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * round));
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    const LoadResult r = on_disk(path);
    ASSERT_TRUE(r.ok()) << r.message;
    const double i = r.map.number_or("score", -2);
    if (i >= 0) {
      Map m = scored(i);
      m.set("padding", std::string(static_cast<std::size_t>(static_cast<int>(i) % 64) * 512, 'x'));
      EXPECT_EQ(r.map, m);
    } else {
      EXPECT_EQ(r.map, scored(-1));
    }
    remove_stale_temporaries(path);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"settingdata.dat"});
  }
}

}  // namespace
}  // namespace engine::ds
