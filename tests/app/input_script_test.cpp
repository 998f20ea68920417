// The harness's input script: only a regular file of bounded size is read, and each frame
// finds its own events in file order wherever they stand in the file.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/input_script.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Checks reading a script from disk and looking up its events by frame. The fixture gives the file
// tests a fresh temporary folder each and removes it afterwards, while the lookup test parses text
// in memory and needs no folder. Failures come back inside the result, so the refusal cases look
// at its state, its error text and its event list together.
class ScriptFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zh_script_XXXXXX").string();
    // mkdtemp replaces the X's in the string it is given, so the pattern must be writable, and
    // dir_ can take the name only after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // With an error code, a removal that fails does not throw out of the teardown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path write(const std::string& name, const std::string& text) {
    // The stream is a temporary: it is closed, and the text written out, at the end of this
    // statement, before a caller reads the file.
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }
  fs::path dir_;
};

TEST_F(ScriptFile, ARegularFileIsReadAndParsed) {
  const ScriptResult r = read_script_file(write("in.txt", "12 press 50% 80%\n14 release 50% 80%\n"));
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_EQ(r.events[1].frame, 14);
}

TEST_F(ScriptFile, WhatIsNoRegularFileOfBoundedSizeIsRefusedAtOnce) {
  const fs::path fifo = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path big = dir_ / "big.txt";
  {
    // resize_file needs an existing file, so one byte creates it first. The new size is one byte
    // past the limit.
    std::ofstream(big).put('\n');
    fs::resize_file(big, kMaxScriptBytes + 1);  // sparse: no disk is spent
  }
  struct Case {
    fs::path path;
    std::string reason;
  };
  const Case cases[] = {
      {dir_, "is a folder"},
      {fifo, "is not a regular file"},  // a pipe with no writer must not stop the start-up
      {"/dev/zero", "is not a regular file"},
      {big, "is larger than"},
      {dir_ / "missing.txt", "cannot read"},
      {write("bad.txt", "5 jump up\n"), "line 1"},
  };
  for (const auto& c : cases) {
    const ScriptResult r = read_script_file(c.path);
    EXPECT_FALSE(r.ok()) << c.path;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.path << ": " << r.error;
    EXPECT_NE(r.error.find(c.path.string()), std::string::npos) << r.error;
    EXPECT_TRUE(r.events.empty());
  }
}

TEST(Script, EachFrameFindsItsEventsInFileOrder) {
  // The lines run 30, 10, 30, 20, 10, 30, so grouping by frame has to move events without
  // reordering those of one frame.
  const ScriptResult r = parse_script(
      "30 key-down space\n"
      "10 press 1 2\n"
      "30 fps 50\n"
      "20 move 3 4\n"
      "10 release 5 6\n"
      "30 key-up space\n");
  ASSERT_TRUE(r.ok()) << r.error;
  const Script script(r.events);
  auto kinds = [&](long long frame) {
    std::vector<ScriptEvent::Kind> out;
    for (const auto& e : script.at(frame)) {
      EXPECT_EQ(e.frame, frame);
      out.push_back(e.kind);
    }
    return out;
  };
  using K = ScriptEvent::Kind;
  EXPECT_EQ(kinds(10), (std::vector<K>{K::press, K::release}));
  EXPECT_EQ(kinds(20), (std::vector<K>{K::move}));
  EXPECT_EQ(kinds(30), (std::vector<K>{K::key_down, K::fps, K::key_up}));
  // These frames lie before the first event, in the gaps between events, and after the last one.
  for (long long none : {0LL, 11LL, 25LL, 31LL, 1000LL}) EXPECT_TRUE(kinds(none).empty()) << none;
}

}  // namespace
}  // namespace app
