// Every room's first chunk is one the library holds, so the course always moves on from it:
// after the tutorial, at a room restart, at a launch whatever the save file names, and in the
// next launch's pair that the end of a run saves.
#include <string>
#include <vector>

#include "runner/init_game.h"
#include "runner/save_files.h"
#include "runner/streaming.h"
#include "runner_fixture.h"
#include "test_chunks.h"

namespace {

using zh_test::GameWorld;
using zh_test::TempDir;

constexpr const char* kTutorial = "level_480_480_999";
constexpr int kChunkColumns = 6;
// Far more than a chunk of kChunkColumns columns takes to stream, at four frames a column.
constexpr int kMaxFrames = 600;

// As the game stands: only variant 1 of every pair of heights, and the tutorial, all flat.
chunks::ChunkLibrary variant_one_library() {
  chunks::ChunkLibrary lib;
  const std::vector<zh_test::Column> flat(kChunkColumns, zh_test::flat_column());
  for (int s : runner::save::kJointHeights)
    for (int e : runner::save::kJointHeights) lib.add(zh_test::make_chunk(runner::chunk_name(s, e, 1), flat));
  lib.add(zh_test::make_chunk(kTutorial, flat));
  return lib;
}

// Starts a run and plays until the chain has moved on from its first chunk.
void expect_streams_past_first_chunk(GameWorld& w, const chunks::ChunkLibrary& lib) {
  const std::string first = w.ctl().stream.current_level;
  EXPECT_NE(lib.find(first), nullptr) << first << " is not in the library";
  w.tap();
  int f = 0;
  while (f < kMaxFrames && w.ctl().stream.current_level == first) {
    w.frame();
    ++f;
  }
  EXPECT_NE(w.ctl().stream.current_level, first)
      << "still in " << first << " after " << f << " frames, at step " << w.ctl().stream.step;
  for (const auto& name : w.ctl().stream.level_list) EXPECT_NE(lib.find(name.text()), nullptr) << name.text();
}

TEST(FirstChunk, EveryRoomRestartAfterTheTutorialStreamsPastItsFirstChunk) {
  const chunks::ChunkLibrary lib = variant_one_library();
  TempDir dir;
  GameWorld::Config cfg;
  cfg.library = &lib;
  GameWorld w(dir.path(), cfg);
  w.cam()->tut = 0;
  for (int room = 0; room < 12; ++room) {
    SCOPED_TRACE("room " + std::to_string(room));
    w.room().restart_room();
    w.frame();
    EXPECT_NE(w.ctl().stream.current_level, kTutorial);
    expect_streams_past_first_chunk(w, lib);
  }
}

TEST(FirstChunk, ALaunchStreamsPastTheFirstChunkWhateverTheSaveNames) {
  const chunks::ChunkLibrary lib = variant_one_library();
  struct Saved {
    double e, v;
    std::string first;
  };
  const Saved cases[] =
      {
          {608, 1, "level_480_608_1"}, {224, 1, "level_480_224_1"},
          {608, 2, kTutorial},  // variants the library does not hold read as the first start's pair
          {352, 3, kTutorial},         {736, 4, kTutorial},
          {480, 999, kTutorial},       {500, 1, kTutorial},
          {480, 1.5, kTutorial},
      };
  for (const Saved& c : cases) {
    SCOPED_TRACE(std::to_string(c.e) + " " + std::to_string(c.v));
    TempDir dir;
    GameWorld::Config cfg;
    cfg.library = &lib;
    { GameWorld first(dir.path(), cfg); }
    const auto path = dir.path() / "settingdata.dat";
    auto s = engine::ds::load_map(path).map;
    s.set("tut", 0);
    s.set("e", c.e);
    s.set("v", c.v);
    ASSERT_TRUE(engine::ds::save_map(path, s));
    GameWorld w(dir.path(), cfg);
    EXPECT_EQ(w.ctl().stream.current_level, c.first);
    expect_streams_past_first_chunk(w, lib);
  }
}

TEST(FirstChunk, TheEndOfARunSavesANextLaunchThatTheLibraryHolds) {
  const chunks::ChunkLibrary lib = variant_one_library();
  TempDir dir;
  GameWorld::Config cfg;
  cfg.library = &lib;
  GameWorld w(dir.path(), cfg);
  for (int run = 0; run < 20; ++run) {
    runner::ini_death(w.ctl());
    const auto s = w.settings();
    const std::string next =
        runner::chunk_name(runner::kFirstChunkStart, static_cast<int>(s.number_or("e", -1)),
                           static_cast<int>(s.number_or("v", -1)));
    EXPECT_NE(lib.find(next), nullptr) << next;
  }
}

}  // namespace
