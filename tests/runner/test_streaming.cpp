// World streaming: the emission cadence, metres, coin thinning, the chain, and the history
// that rebuilds the world when the runner runs back.
#include <cmath>
#include <set>

#include "runner/obj_fork.h"
#include "runner/streaming.h"
#include "runner/terrain/obj_dirt.h"
#include "runner/terrain/obj_dirt_2.h"
#include "runner/world/obj_move.h"
#include "runner_fixture.h"
#include "test_chunks.h"

namespace {

using zh_test::Column;
using zh_test::flat_column;
using zh_test::GameWorld;
using zh_test::TempDir;

constexpr int kMarkerRows = 6;  // rows 1..6 carry a column's number in binary

// Flat ground whose column k carries k + 1 in binary on rows 1..6, so every column of the
// course can be told apart where it stands.
chunks::Chunk numbered_chunk(const std::string& name, int columns, int offset = 0) {
  std::vector<Column> cols;
  for (int k = 0; k < columns; ++k) {
    Column c = flat_column();
    const int n = (k + offset) % 63 + 1;
    for (int bit = 0; bit < kMarkerRows; ++bit)
      c[static_cast<std::size_t>(1 + bit)] = (n >> bit) & 1 ? 13 : chunks::kCellNone;
    cols.push_back(c);
  }
  return zh_test::make_chunk(name, cols);
}

// The marker number of a recorded or replayed column (0 when it carries none).
int marker_of(const std::array<chunks::Cell, chunks::kRows>& cells) {
  int n = 0;
  for (int bit = 0; bit < kMarkerRows; ++bit)
    if (cells[static_cast<std::size_t>(1 + bit)] == 13) n |= 1 << bit;
  return n;
}

struct StreamWorld {
  TempDir dir;
  chunks::ChunkLibrary lib;
  std::unique_ptr<GameWorld> w;
  explicit StreamWorld(chunks::ChunkLibrary l, int tut = 0) : lib(std::move(l)) {
    GameWorld::Config cfg;
    cfg.library = &lib;
    cfg.chain = {"level_480_480_1"};
    w = std::make_unique<GameWorld>(dir.path(), cfg);
    w->cam()->tut = tut;
    w->room().restart_room();
    w->frame();
  }
  runner::obj_game& g() { return w->ctl(); }
  // Plays until `n` more forward emission points have passed.
  void emissions(int n) {
    while (n > 0) {
      const int before = g().stream.clock;
      w->frame();
      if (before == 0 && g().stream.clock == 3) --n;
    }
  }
};

TEST(Streaming, EveryForwardEmissionFindsAColumnAtTheRecorder) {
  StreamWorld s(zh_test::library_of({numbered_chunk("level_480_480_1", 50)}));
  s.w->tap();
  s.w->frames(40);  // the start floor reaches only from x 0: let it pass the recorder
  for (int f = 0; f < 400; ++f) {
    const int before = s.g().stream.clock;
    s.w->frame();
    // Every piece stays on the 8-pixel grid.
    s.w->room().each<runner::obj_move>(
        [](runner::obj_move& m) { ASSERT_EQ(std::fmod(m.x, 8.0), 0.0) << m.x; });
    if (before == 0 && s.g().stream.clock == 3) {
      // The column at -128 was just read and removed; the next one stands at -96.
      bool next = false, further = false;
      s.w->room().each<runner::obj_dirt>([&](runner::obj_dirt& d) {
        next = next || d.x == runner::kRecordX + 32;
        further = further || d.x < runner::kRecordX + 32;
      });
      EXPECT_TRUE(next) << f;
      EXPECT_FALSE(further) << f;
    }
  }
}

TEST(Streaming, EveryColumnIsBuiltAndRecordedOnceInOrder) {
  StreamWorld s(zh_test::library_of({numbered_chunk("level_480_480_1", 60)}));
  s.w->tap();
  std::vector<int> read;
  while (read.size() < 150) {
    const int before = s.g().stream.clock;
    const auto held = s.g().stream.back_list.size();
    s.w->frame();
    if (before == 0 && s.g().stream.clock == 3 && s.g().stream.back_list.size() > held) {
      const auto& items = s.g().stream.back_list.items();
      std::array<chunks::Cell, chunks::kRows> cells{};
      for (int r = 1; r <= 30; ++r)
        cells[static_cast<std::size_t>(r)] =
            static_cast<chunks::Cell>(items[items.size() - static_cast<std::size_t>(r)].number_or(0));
      read.push_back(marker_of(cells));
    }
  }
  // After the start floor (unnumbered), the chunk's columns 1..60 pass the recorder one by
  // one, then the chunk comes again; a page turn drops one read in 32 from the history.
  std::size_t first = 0;
  while (first < read.size() && read[first] == 0) ++first;
  ASSERT_LT(first, read.size());
  for (std::size_t i = first + 1; i < read.size(); ++i) {
    const int expected = read[i - 1] % 60 + 1;
    if (read[i] != expected) {
      EXPECT_EQ(read[i], expected % 60 + 1) << i;  // the column the page turn kept out
    }
  }
}

TEST(Streaming, TheFifthForwardEmissionIsTheFirstMetre) {
  StreamWorld s(zh_test::library_of({numbered_chunk("level_480_480_1", 50)}));
  s.w->tap();
  s.emissions(4);
  EXPECT_EQ(s.g().run.distance, 0);
  s.emissions(1);
  EXPECT_EQ(s.g().run.distance, 1);
  s.emissions(495);
  EXPECT_EQ(s.g().run.distance, 100);
}

TEST(Streaming, TheHistoryReplaysItsTwoPagesInOrder) {
  // Chunk columns numbered 1..; the first recorded columns are the start floor (number 0).
  StreamWorld s(zh_test::library_of({numbered_chunk("level_480_480_1", 60)}));
  s.w->tap();
  // Let the start floor pass the recorder, then number the recorded columns R1.. from the
  // first chunk column read.
  std::vector<int> recorded;  // marker of each column read, in order
  while (recorded.size() < 40) {
    const int before = s.g().stream.clock;
    const auto top = s.g().stream.back_list.size();
    s.w->frame();
    if (before == 0 && s.g().stream.clock == 3) {
      if (s.g().stream.back_list.size() > top) {
        std::array<chunks::Cell, chunks::kRows> cells{};
        const auto& items = s.g().stream.back_list.items();
        for (int r = 1; r <= 30; ++r)
          cells[static_cast<std::size_t>(r)] =
              static_cast<chunks::Cell>(items[items.size() - static_cast<std::size_t>(r)].number_or(0));
        recorded.push_back(marker_of(cells));
      } else {
        recorded.push_back(-1);  // dropped at the page turn
      }
    }
  }
  ASSERT_EQ(recorded[31], -1);  // R32 fell at the page turn
  s.w->player()->run_direction = -1;
  std::vector<int> replayed;
  for (int f = 0; f < 4 * 75; ++f) {
    const int before = s.g().stream.clock;
    s.w->frame();
    if (before == 3 && s.g().stream.clock == 0) replayed.push_back(marker_of(s.g().stream.creator_b));
  }
  // R40..R33, R31..R9, R9 again, R8..R1.
  std::vector<int> expected;
  for (int r = 40; r >= 33; --r) expected.push_back(recorded[static_cast<std::size_t>(r - 1)]);
  for (int r = 31; r >= 9; --r) expected.push_back(recorded[static_cast<std::size_t>(r - 1)]);
  expected.push_back(recorded[8]);
  for (int r = 8; r >= 1; --r) expected.push_back(recorded[static_cast<std::size_t>(r - 1)]);
  ASSERT_GE(replayed.size(), expected.size());
  replayed.resize(expected.size());
  EXPECT_EQ(replayed, expected);
}

TEST(Streaming, ATurnRightAfterAnEmissionRebuildsTheColumnJustRecorded) {
  StreamWorld s(zh_test::library_of({numbered_chunk("level_480_480_1", 60)}));
  s.w->tap();
  s.emissions(20);
  const auto& items = s.g().stream.back_list.items();
  std::array<chunks::Cell, chunks::kRows> last{};
  for (int r = 1; r <= 30; ++r)
    last[static_cast<std::size_t>(r)] =
        static_cast<chunks::Cell>(items[items.size() - static_cast<std::size_t>(r)].number_or(0));
  s.w->player()->run_direction = -1;
  s.w->frame();
  EXPECT_EQ(s.g().stream.clock, 0);
  EXPECT_EQ(marker_of(s.g().stream.creator_b), marker_of(last));
  bool at_replay = false;
  s.w->room().each<runner::obj_dirt_2>(
      [&](runner::obj_dirt_2& d) { at_replay = at_replay || d.x == runner::kReplayX; });
  EXPECT_EQ(at_replay, marker_of(last) != 0);
}

TEST(Streaming, PastTheHistoryTheWorldStopsTheRunnerWalksAndOneForkComes) {
  StreamWorld s(zh_test::library_of({numbered_chunk("level_480_480_1", 60)}));
  s.w->tap();
  s.emissions(10);
  s.w->player()->run_direction = -1;
  for (int f = 0; f < 4 * 20; ++f) s.w->frame();
  ASSERT_TRUE(s.g().stream.back_list.empty() && s.g().stream.back_list_preload.empty());
  const double x0 = s.w->player()->x;
  std::vector<double> dirt_before;
  s.w->room().each<runner::obj_dirt>([&](runner::obj_dirt& d) { dirt_before.push_back(d.x); });
  const int clock = s.g().stream.clock, step = s.g().stream.step;
  s.w->frames(4);
  EXPECT_EQ(s.w->room().count<runner::obj_fork>(), 1);
  EXPECT_LT(s.w->player()->x, x0);
  std::vector<double> dirt_after;
  s.w->room().each<runner::obj_dirt>([&](runner::obj_dirt& d) { dirt_after.push_back(d.x); });
  EXPECT_EQ(dirt_before, dirt_after);  // the world stood still
  EXPECT_EQ(s.g().stream.clock, clock);
  EXPECT_EQ(s.g().stream.step, step);
  s.w->player()->run_direction = 1;
  s.w->frame();
  EXPECT_EQ(s.w->room().count<runner::obj_fork>(), 0);
}

TEST(Streaming, CoinsAreThinnedToAboutTwoInFiveOutsideTheTutorial) {
  runner::register_types();
  const auto coin = engine::TypeRegistry::get().find("obj_coin");
  if (!coin) GTEST_SKIP() << "no coin type in this build";
  std::vector<Column> cols;
  for (int k = 0; k < 50; ++k) {
    Column c = flat_column();
    c[15] = 25;  // a coin over the ground in every column
    cols.push_back(c);
  }
  for (int tut : {0, 1}) {
    StreamWorld s(zh_test::library_of({zh_test::make_chunk("level_480_480_1", cols)}), tut);
    s.w->tap();
    int coin_cells = 0, coins = 0;
    for (int e = 0; e < 400; ++e) {
      const bool coin_due = s.g().stream.creator[15] == 25;
      s.emissions(1);
      if (coin_due && s.g().stream.step_backward == 0) {
        ++coin_cells;
        bool made = false;
        s.w->room().each(*coin, [&](engine::Instance& c) { made = made || c.x == s.w->room().width(); });
        coins += made ? 1 : 0;
      }
    }
    ASSERT_GT(coin_cells, 300);
    if (tut == 1) {
      EXPECT_EQ(coins, coin_cells);
    } else {
      EXPECT_NEAR(static_cast<double>(coins) / coin_cells, 0.4, 0.08);
    }
  }
}

TEST(Streaming, TheChainNeverHoldsANameTwice) {
  chunks::ChunkLibrary lib;
  for (int s : {224, 352, 480, 608, 736})
    for (int e : {224, 352, 480, 608, 736})
      for (int v = 1; v <= 4; ++v) lib.add(numbered_chunk(runner::chunk_name(s, e, v), 30));
  TempDir dir;
  GameWorld::Config cfg;
  cfg.library = &lib;
  GameWorld w(dir.path(), cfg);
  for (int room = 0; room < 5; ++room) {
    const auto& list = w.ctl().stream.level_list;
    std::set<std::string> names;
    int height = 480;
    for (const auto& v : list) {
      names.insert(v.text());
      auto n = runner::parse_chunk_name(v.text());
      ASSERT_TRUE(n);
      EXPECT_EQ(n->start, height);
      height = n->end;
    }
    EXPECT_EQ(names.size(), 40u);
    w.room().restart_room();
    w.frame();
  }
}

TEST(Streaming, WhenEveryNameOfAHeightIsInTheChainTheEarliestIsTaken) {
  chunks::ChunkLibrary lib;
  lib.add(numbered_chunk("level_480_480_1", 30));
  lib.add(numbered_chunk("level_480_480_2", 30));
  TempDir dir;
  GameWorld::Config cfg;
  cfg.library = &lib;
  cfg.chain = {"level_480_480_1"};
  GameWorld w(dir.path(), cfg);
  const auto& list = w.ctl().stream.level_list;
  ASSERT_EQ(list.size(), 40u);
  EXPECT_EQ(list.at(1)->text(), "level_480_480_2");
  EXPECT_EQ(list.at(2)->text(), "level_480_480_1");
}

TEST(Streaming, AnEmptyLibraryNeitherCrashesNorHangs) {
  chunks::ChunkLibrary empty;
  TempDir dir;
  GameWorld::Config cfg;
  cfg.library = &empty;
  GameWorld w(dir.path(), cfg);
  w.tap();
  w.frames(600);
  EXPECT_GT(w.ctl().run.distance, 20);
  EXPECT_NE(w.player(), nullptr);
}

TEST(Streaming, APausedAppFreezesTheClockStepAndChain) {
  StreamWorld s(zh_test::library_of({numbered_chunk("level_480_480_1", 60)}));
  s.w->tap();
  s.emissions(12);
  s.w->frame();
  const int clock = s.g().stream.clock, step = s.g().stream.step;
  const std::string current = s.g().stream.current_level;
  s.w->fakes().platform.set_paused(true);
  s.w->frames(10);
  EXPECT_EQ(s.g().stream.clock, clock);
  EXPECT_EQ(s.g().stream.step, step);
  EXPECT_EQ(s.g().stream.current_level, current);
}

}  // namespace
