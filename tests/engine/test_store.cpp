// The protected store that keeps both save files: exact round trips, damaged files always
// recognised, and saves that never leave a half-written or lost file.

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/data/list.h"
#include "engine/data/store.h"

namespace engine::ds {
namespace {

namespace fs = std::filesystem;

// The counter is an int because a char could never reach 256 and the loop would not end. The
// result includes the zero byte, line breaks, quotes and bytes above 127.
std::string all_bytes() {
  std::string s;
  for (int c = 0; c < 256; ++c) s.push_back(static_cast<char>(c));
  return s;
}

// The file must exist, since file_size throws otherwise. Binary mode keeps line endings as they
// are, so the bytes can be compared exactly.
std::string read_file(const fs::path& p) {
  std::string bytes(static_cast<std::size_t>(fs::file_size(p)), '\0');
  std::ifstream in(p, std::ios::binary);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// Writes straight to the target without going through the store, so a test can plant damaged
// content. Empty `bytes` leave a file of length 0.
void write_file(const fs::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A settings-like map with every kind of value a save file can hold.
Map sample_map() {
  Map m;
  m.set("score", 120);
  m.set("hi", 0);  // Zero must stay a present key.
  m.set("d", 46053.50069444444);
  // The sum is 0.30000000000000004, which needs 17 significant digits to come back as the same
  // double.
  m.set("fraction", 0.1 + 0.2);
  // The largest finite double and, on the next line, the smallest one above zero: the two ends of
  // the range that the number text must cover.
  m.set("huge", 1.7976931348623157e308);
  m.set("tiny", 4.9406564584124654e-324);
  m.set("negative", -123456.789);
  // Equal to 0.0 when compared, so map equality would not notice a lost sign. The round trip test
  // therefore looks at the sign bit as well.
  m.set("negative zero", -0.0);
  m.set("ds", List{104, 118, 127, 140, 163}.write());
  m.set("empty", "");
  m.set("binary", all_bytes());
  // Keys need the same escaping as values: a raw quote or line break in a key would otherwise
  // break the line format.
  m.set(all_bytes(), "a key with every byte");
  m.set("", "the empty key");
  m.set("line\nbreak \"quoted\" \\", 7);
  return m;
}

// Runs one save in a child process that first sets `trap` for it, so limits and signal
// handling never reach the test process. The save's answer, or nullopt when the child
// did not end normally.
std::optional<bool> save_in_child(const std::function<void()>& trap, const fs::path& path, const Map& map) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    trap();
    ::_exit(save_map(path, map) ? 1 : 0);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status) == 1;
}

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("zh_store_" + std::to_string(::getpid()) + "_" + info->name());
    // The system can reuse a process number, so a folder left by an earlier run is emptied before
    // use.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path file(const std::string& name) const { return dir_ / name; }
  std::size_t entries_in_folder() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  std::vector<std::string> names_in_folder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

TEST_F(StoreTest, EveryValueKindRoundTripsExactly) {
  const Map m = sample_map();
  ASSERT_TRUE(save_map(file("settingdata.dat"), m));
  LoadResult r = load_map(file("settingdata.dat"));
  ASSERT_EQ(r.status, LoadStatus::ok) << r.message;
  EXPECT_EQ(r.map, m);
  EXPECT_TRUE(r.message.empty());
  EXPECT_EQ(r.map.number("hi"), 0.0);
  // A key that was never set gives no value at all, unlike "hi", which is stored as 0.
  EXPECT_EQ(r.map.number("online_hi"), std::nullopt);
  EXPECT_TRUE(std::signbit(r.map.number("negative zero").value()));
  EXPECT_EQ(List::read(r.map.text("ds").value()), (List{104, 118, 127, 140, 163}));
}

TEST_F(StoreTest, EmptyMapRoundTrips) {
  // An empty map still produces a file with content. A file of zero bytes is a different case and
  // counts as corrupt.
  ASSERT_TRUE(save_map(file("chardata.dat"), Map{}));
  LoadResult r = load_map(file("chardata.dat"));
  EXPECT_EQ(r.status, LoadStatus::ok) << r.message;
  EXPECT_TRUE(r.map.empty());
}

TEST_F(StoreTest, SavingReplacesTheWholeMap) {
  Map first;
  first.set("rate", 1);
  first.set("score", 5);
  ASSERT_TRUE(save_map(file("settingdata.dat"), first));
  Map second;
  // "rate" is left out on purpose: a save that merged into the old file would bring it back.
  second.set("score", 6);
  ASSERT_TRUE(save_map(file("settingdata.dat"), second));
  EXPECT_EQ(load_map(file("settingdata.dat")).map, second);
  EXPECT_EQ(entries_in_folder(), 1u);  // No temporary file left behind.
}

TEST_F(StoreTest, MissingFileIsToldApartFromADamagedOne) {
  EXPECT_EQ(load_map(file("settingdata.dat")).status, LoadStatus::missing);
  write_file(file("empty.dat"), "");
  EXPECT_EQ(load_map(file("empty.dat")).status, LoadStatus::corrupt);
  // Something that is not a readable file stands at the path, so the answer is corrupt and not
  // missing.
  fs::create_directory(file("folder.dat"));
  EXPECT_EQ(load_map(file("folder.dat")).status, LoadStatus::corrupt);
}

// What a version 1 file looks like on disk. Files already on players' devices must keep
// loading, whatever else changes in the store.
TEST_F(StoreTest, VersionOneFileStillLoads) {
  // One entry per line: the quoted key, then t with quoted text or n with a number. A tab is
  // written as \x09 and a quote gets a backslash. The last line starts with the number of entries,
  // 4 here.
  const std::string text =
      "zh-map/1\n"
      "\"ds\" t\"zh-list/1(n104,n118,n127,n140,n163)\"\n"
      "\"name\" t\"tab\\x09quote\\\"\"\n"
      "\"pd\" n46054.5\n"
      "\"score\" n120\n"
      "end 4 42f9be974d0fcc1d\n";
  write_file(file("settingdata.dat"), text);
  LoadResult r = load_map(file("settingdata.dat"));
  ASSERT_EQ(r.status, LoadStatus::ok) << r.message;
  Map expected;
  expected.set("ds", "zh-list/1(n104,n118,n127,n140,n163)");
  expected.set("name", "tab\tquote\"");
  expected.set("pd", 46054.5);
  expected.set("score", 120);
  EXPECT_EQ(r.map, expected);
  // Writing must give back the same bytes, so a change in number format, escapes or line order
  // shows up here even if old files still load.
  EXPECT_EQ(write_map_text(expected), text);
}

TEST_F(StoreTest, EditedValueIsCorrupt) {
  Map m;
  m.set("score", 120);
  std::string text = write_map_text(m);
  // The edit keeps the length and leaves a well-formed number, so parsing alone cannot reveal it.
  text.replace(text.find("n120"), 4, "n999");
  write_file(file("settingdata.dat"), text);
  LoadResult r = load_map(file("settingdata.dat"));
  EXPECT_EQ(r.status, LoadStatus::corrupt);
  EXPECT_FALSE(r.message.empty());
  // No values come back from a damaged file, so a caller cannot go on with half of a map.
  EXPECT_TRUE(r.map.empty());
}

TEST_F(StoreTest, FileCutOffAtAnyByteIsCorrupt) {
  const std::string text = write_map_text(sample_map());
  // Runs from the empty file up to a file that lacks just its last byte.
  for (std::size_t n = 0; n < text.size(); ++n) {
    write_file(file("cut.dat"), std::string_view(text).substr(0, n));
    ASSERT_EQ(load_map(file("cut.dat")).status, LoadStatus::corrupt) << "cut at " << n;
  }
}

TEST_F(StoreTest, AnySingleBitFlipIsCorrupt) {
  const std::string text = write_map_text(sample_map());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Some flips only change the case of a letter: bit 5 turns the "e" of "end" into "E". The
    // reader must therefore be strict about case too.
    for (int bit = 0; bit < 8; ++bit) {
      std::string damaged = text;
      damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
      ASSERT_EQ(read_map_text(damaged).status, LoadStatus::corrupt) << "byte " << i << " bit " << bit;
    }
  }
  // And once through a real file.
  std::string damaged = text;
  damaged[text.size() / 2] ^= 0x01;
  write_file(file("flipped.dat"), damaged);
  EXPECT_EQ(load_map(file("flipped.dat")).status, LoadStatus::corrupt);
}

TEST_F(StoreTest, ArbitraryBytesAreAlwaysCorrupt) {
  // The fixed seed repeats the same junk in each run, so a reported round can be reproduced.
  std::mt19937_64 gen(46053);  // Only a source of junk.
  const std::string valid = write_map_text(sample_map());
  for (int round = 0; round < 5000; ++round) {
    std::string junk;
    switch (round % 3) {
      case 0:  // Pure noise.
        junk.resize(gen() % 200);
        for (auto& c : junk) c = static_cast<char>(gen() & 0xff);
        break;
      case 1:  // A right header, then noise.
        junk = "zh-map/1\n";
        for (auto n = gen() % 200; n > 0; --n) junk.push_back(static_cast<char>(gen() & 0xff));
        break;
      default:  // A valid file with a few bytes overwritten.
        junk = valid;
        // Overwrites 1 to 4 bytes. The same position may be drawn twice.
        for (int k = 1 + static_cast<int>(gen() % 4); k > 0; --k) {
          junk[gen() % junk.size()] = static_cast<char>(gen() & 0xff);
        }
        // A drawn byte can equal the one it replaces. If nothing changed, the text is still valid
        // and must not be expected to fail; `continue` skips to the next round of the loop.
        if (junk == valid) continue;
    }
    ASSERT_EQ(read_map_text(junk).status, LoadStatus::corrupt) << "round " << round;
  }
  // Fewer rounds here because each one writes a file. Lengths run from 0 to 1999.
  for (int round = 0; round < 200; ++round) {
    std::string junk(gen() % 2000, '\0');
    for (auto& c : junk) c = static_cast<char>(gen() & 0xff);
    write_file(file("junk.dat"), junk);
    ASSERT_EQ(load_map(file("junk.dat")).status, LoadStatus::corrupt);
  }
}

TEST_F(StoreTest, FailedSaveLeavesWhatWasThere) {
  // The target is a folder: the temporary file cannot be renamed over it.
  fs::create_directory(file("settingdata.dat"));
  // Gives the folder some content, so the test can tell that the failed save neither removed nor
  // replaced it.
  write_file(file("settingdata.dat") / "inside", "keep");
  std::string error;
  EXPECT_FALSE(save_map(file("settingdata.dat"), sample_map(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(file("settingdata.dat")));
  EXPECT_EQ(read_file(file("settingdata.dat") / "inside"), "keep");
  EXPECT_EQ(entries_in_folder(), 1u);  // The temporary file is gone again.

  // No folder to write into.
  EXPECT_FALSE(save_map(file("no such folder") / "chardata.dat", Map{}, &error));
  EXPECT_FALSE(save_map(file("no such folder") / "chardata.dat", Map{}));  // No error text wanted.
}

TEST_F(StoreTest, SaveIntoReadOnlyFolderKeepsTheOldFile) {
  // Every way the new file can fail to be written, as the super-user too (CI runs as one):
  // each leaves the old file whole and no temporary behind.
  struct Trap {
    const char* what;
    std::function<void(const fs::path& folder)> set;
    bool binds_the_super_user;
  };
  const Trap traps[] = {
      {"a read-only folder",
       [](const fs::path& folder) { fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec); },
       false},
      {"no file can be opened",
       [](const fs::path&) {
         rlimit none{};
         ::getrlimit(RLIMIT_NOFILE, &none);
         none.rlim_cur = 0;
         ::setrlimit(RLIMIT_NOFILE, &none);
       },
       true},
      {"the disk fills part-way",
       [](const fs::path&) {
         std::signal(SIGXFSZ, SIG_IGN);
         rlimit small{};
         ::getrlimit(RLIMIT_FSIZE, &small);
         small.rlim_cur = 64;
         ::setrlimit(RLIMIT_FSIZE, &small);
       },
       true},
  };
  Map old;
  old.set("score", 50);
  Map changed;
  changed.set("score", 60);
  changed.set("padding", std::string(4096, 'x'));  // more than the small file limit
  for (const Trap& trap : traps) {
    if (!trap.binds_the_super_user && ::geteuid() == 0) continue;
    SCOPED_TRACE(trap.what);
    ASSERT_TRUE(save_map(file("settingdata.dat"), old));
    const auto saved = save_in_child([&] { trap.set(dir_); }, file("settingdata.dat"), changed);
    fs::permissions(dir_, fs::perms::owner_all);
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(*saved);
    EXPECT_EQ(load_map(file("settingdata.dat")).map, old);
    EXPECT_EQ(names_in_folder(), std::vector<std::string>{"settingdata.dat"});
  }
}

TEST_F(StoreTest, ASaveNeverWritesIntoTheOldFile) {
  // Another name for the old file keeps the old contents: the new map went into a new file
  // that took the name over.
  Map first;
  first.set("score", 1);
  ASSERT_TRUE(save_map(file("settingdata.dat"), first));
  ASSERT_EQ(::link(file("settingdata.dat").c_str(), file("old name").c_str()), 0);
  Map second;
  second.set("score", 2);
  ASSERT_TRUE(save_map(file("settingdata.dat"), second));
  EXPECT_EQ(load_map(file("old name")).map, first);
  EXPECT_EQ(load_map(file("settingdata.dat")).map, second);
}

TEST_F(StoreTest, WhatIsNoRegularFileReadsAsCorruptAtOnceAndMovesAside) {
  ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(file("linked pipe").c_str(), 0600), 0);
  const auto link_to = [&](const fs::path& target, const std::string& name) {
    fs::create_symlink(target, file(name));
    return file(name);
  };
  struct Case {
    fs::path path;
    const char* reason;
  };
  const Case cases[] = {
      {file("pipe"), "not a regular file"},  // opened for a blocking read, it would wait for ever
      {link_to(file("linked pipe"), "link to a pipe"), "not a regular file"},
      {link_to("/dev/zero", "link to a device"), "not a regular file"},
      {(fs::create_directory(file("folder")), file("folder")), "is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    const LoadResult r = load_map(c.path);
    EXPECT_EQ(r.status, LoadStatus::corrupt);
    EXPECT_NE(r.message.find(c.reason), std::string::npos) << r.message;
    fs::path aside = c.path;
    aside += ".bad";
    EXPECT_EQ(move_aside(c.path), aside);
    Map m;
    m.set("score", 3);
    ASSERT_TRUE(save_map(c.path, m));
    EXPECT_EQ(load_map(c.path).map, m);
  }
}

TEST_F(StoreTest, OnlyTheTemporariesOfEndedSavesAreRemoved) {
  const fs::path path = file("settingdata.dat");
  Map m;
  m.set("score", 1);
  ASSERT_TRUE(save_map(path, m));
  write_file(file("settingdata.dat.tmp.1.0"), "zh-map/1\n\"score\" n");  // an older name form
  write_file(file("settingdata.dat.tmp.0123456789abcdef"), "zh-map/1\n");
  // A save in progress holds its temporary locked.
  write_file(file("settingdata.dat.tmp.fedcba9876543210"), "zh-map/1\n");
  const int busy = ::open(file("settingdata.dat.tmp.fedcba9876543210").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(busy, 0);
  ASSERT_EQ(::flock(busy, LOCK_EX), 0);
  // Another file's temporary, a link and a folder are not this file's leftovers.
  write_file(file("chardata.dat.tmp.1.0"), "zh-map/1\n");
  write_file(file("outside"), "keep");
  fs::create_symlink(file("outside"), file("settingdata.dat.tmp.link"));
  fs::create_directory(file("settingdata.dat.tmp.folder"));

  EXPECT_EQ(remove_stale_temporaries(path), 2);
  ::close(busy);
  EXPECT_EQ(names_in_folder(),
            (std::vector<std::string>{"chardata.dat.tmp.1.0", "outside", "settingdata.dat",
                                      "settingdata.dat.tmp.fedcba9876543210", "settingdata.dat.tmp.folder",
                                      "settingdata.dat.tmp.link"}));
  EXPECT_EQ(read_file(file("outside")), "keep");
  EXPECT_EQ(load_map(path).map, m);
}

TEST_F(StoreTest, LeftoverTemporaryFileDoesNotDisturbLaterSaves) {
  Map m;
  m.set("score", 1);
  ASSERT_TRUE(save_map(file("settingdata.dat"), m));
  // What a save interrupted before its rename leaves behind.
  write_file(file("settingdata.dat.tmp.1.0"), "zh-map/1\n\"score\" n");
  EXPECT_EQ(load_map(file("settingdata.dat")).map, m);
  m.set("score", 2);
  ASSERT_TRUE(save_map(file("settingdata.dat"), m));
  EXPECT_EQ(load_map(file("settingdata.dat")).map, m);
  // Leftovers named after this very process, as a container's next start of the game has
  // the same process id: none of them costs a save.
  for (int n = 0; n < 64; ++n)
    write_file(file("settingdata.dat.tmp." + std::to_string(::getpid()) + "." + std::to_string(n)), "left");
  for (int round = 3; round < 40; ++round) {
    m.set("score", round);
    ASSERT_TRUE(save_map(file("settingdata.dat"), m)) << round;
    EXPECT_EQ(load_map(file("settingdata.dat")).map, m);
  }
}

TEST_F(StoreTest, MoveAsideNeverOverwritesAnEarlierFile) {
  const fs::path path = file("settingdata.dat");
  write_file(path, "first damaged");
  EXPECT_EQ(move_aside(path), file("settingdata.dat.bad"));
  EXPECT_FALSE(fs::exists(path));
  write_file(path, "second damaged");
  // The first file takes the plain ".bad" name, so numbering starts at 2.
  EXPECT_EQ(move_aside(path), file("settingdata.dat.bad.2"));
  write_file(path, "third damaged");
  EXPECT_EQ(move_aside(path), file("settingdata.dat.bad.3"));

  EXPECT_EQ(read_file(file("settingdata.dat.bad")), "first damaged");
  EXPECT_EQ(read_file(file("settingdata.dat.bad.2")), "second damaged");
  EXPECT_EQ(read_file(file("settingdata.dat.bad.3")), "third damaged");
  EXPECT_EQ(move_aside(path), fs::path());  // Nothing left to move.
}

TEST_F(StoreTest, MoveAsideSkipsATakenNameAndMovesAFolder) {
  write_file(file("chardata.dat.bad"), "older");
  fs::create_directory(file("chardata.dat"));
  // A taken ".bad" name is passed over even when it was not made by an earlier call, and a folder
  // is moved in the same way as a file.
  EXPECT_EQ(move_aside(file("chardata.dat")), file("chardata.dat.bad.2"));
  EXPECT_TRUE(fs::is_directory(file("chardata.dat.bad.2")));
  EXPECT_EQ(read_file(file("chardata.dat.bad")), "older");
}

}  // namespace
}  // namespace engine::ds
