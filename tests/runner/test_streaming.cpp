// World streaming: the emission cadence, metres, coin thinning, the chain, and the history
// that rebuilds the world when the runner runs back.
#include <cmath>
#include <set>

#include "runner/kinds.h"
#include "runner/obj_fork.h"
#include "runner/streaming.h"
#include "runner/terrain/obj_dirt.h"
#include "runner/terrain/obj_dirt_2.h"
#include "runner/world/obj_move.h"
#include "tests/support/columns.h"
#include "tests/support/flat_world.h"
#include "tests/support/temp_dir.h"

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

constexpr int kCadence = runner::Streaming::clock_max + 1;  // frames from one emission to the next

// A frame that moved the streaming clock from `before` to `after` was a forward emission
// point (a column created at the right edge, one recorded at the left) or a backward one.
bool forward_emission(int before, int after) {
  return before == 0 && after == runner::Streaming::clock_max;
}
bool backward_emission(int before, int after) {
  return before == runner::Streaming::clock_max && after == 0;
}

// The flat world on one chunk, restarted with the tutorial done unless asked otherwise.
struct StreamWorld : zh_test::FlatWorld {
  explicit StreamWorld(chunks::Chunk chunk, bool tutorial = false) : FlatWorld(std::move(chunk), 0) {
    w().cam()->tut = tutorial ? 1 : 0;
    room().restart_room();
    frame();
  }
  runner::obj_game& g() { return ctl(); }
  // Plays until `n` more forward emission points have passed, in no more frames than they
  // take at the game's own cadence (and one emission's worth to spare).
  ::testing::AssertionResult emissions(int n) {
    const int limit = (n + 1) * kCadence;
    for (int f = 0; f < limit; ++f) {
      if (n == 0) return ::testing::AssertionSuccess();
      const int before = g().stream.clock;
      frame();
      if (forward_emission(before, g().stream.clock)) --n;
    }
    if (n == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << n << " forward emissions still to come, " << w().describe();
  }
  // Plays `n` more forward emission points, keeping the marker of the column each one
  // recorded, or -1 where the page turn dropped it.
  ::testing::AssertionResult record(int n, std::vector<int>& markers) {
    for (int e = 0; e < n; ++e) {
      const auto held = g().stream.back_list.size();
      auto done = emissions(1);
      if (!done) return done << " (" << markers.size() << " columns recorded)";
      markers.push_back(g().stream.back_list.size() > held ? marker_of(last_recorded()) : -1);
    }
    return ::testing::AssertionSuccess();
  }
  // The cells of the column recorded last, rows 1 to 30.
  std::array<chunks::Cell, chunks::kRows> last_recorded() {
    const auto& items = g().stream.back_list.items();
    std::array<chunks::Cell, chunks::kRows> cells{};
    for (int r = 1; r <= 30 && static_cast<std::size_t>(r) <= items.size(); ++r)
      cells[static_cast<std::size_t>(r)] =
          static_cast<chunks::Cell>(items[items.size() - static_cast<std::size_t>(r)].number_or(0));
    return cells;
  }
};

TEST(Streaming, EveryForwardEmissionFindsAColumnAtTheRecorder) {
  StreamWorld s(numbered_chunk("level_480_480_1", 50));
  s.w().tap();
  s.w().frames(40);  // the start floor reaches only from x 0: let it pass the recorder
  for (int f = 0; f < 100 * kCadence; ++f) {
    const int before = s.g().stream.clock;
    s.w().frame();
    // Every piece stays on the 8-pixel grid.
    s.w().room().each<runner::obj_move>(
        [](runner::obj_move& m) { ASSERT_EQ(std::fmod(m.x, 8.0), 0.0) << m.x; });
    if (forward_emission(before, s.g().stream.clock)) {
      // The column at -128 was just read and removed; the next one stands at -96.
      bool next = false, further = false;
      s.w().room().each<runner::obj_dirt>([&](runner::obj_dirt& d) {
        next = next || d.x == runner::kRecordX + 32;
        further = further || d.x < runner::kRecordX + 32;
      });
      EXPECT_TRUE(next) << f;
      EXPECT_FALSE(further) << f;
    }
  }
}

TEST(Streaming, EveryColumnIsBuiltAndRecordedOnceInOrder) {
  StreamWorld s(numbered_chunk("level_480_480_1", 60));
  s.w().tap();
  std::vector<int> read;
  ASSERT_TRUE(s.record(155, read));
  std::erase(read, -1);  // the page turns keep a column out of the history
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
  StreamWorld s(numbered_chunk("level_480_480_1", 50));
  s.w().tap();
  ASSERT_TRUE(s.emissions(4));
  EXPECT_EQ(s.g().run.distance, 0);
  ASSERT_TRUE(s.emissions(1));
  EXPECT_EQ(s.g().run.distance, 1);
  ASSERT_TRUE(s.emissions(495));
  EXPECT_EQ(s.g().run.distance, 100);
}

TEST(Streaming, TheHistoryReplaysItsTwoPagesInOrder) {
  // Chunk columns numbered 1..; the first recorded columns are the start floor (number 0).
  StreamWorld s(numbered_chunk("level_480_480_1", 60));
  s.w().tap();
  // Let the start floor pass the recorder, then number the recorded columns R1.. from the
  // first chunk column read.
  std::vector<int> recorded;  // marker of each column read, in order; -1 dropped at a page turn
  ASSERT_TRUE(s.record(40, recorded));
  ASSERT_EQ(recorded[31], -1);  // R32 fell at the page turn
  s.w().player()->run_direction = -1;
  std::vector<int> replayed;
  for (int f = 0; f < 75 * kCadence; ++f) {
    const int before = s.g().stream.clock;
    s.w().frame();
    if (backward_emission(before, s.g().stream.clock)) replayed.push_back(marker_of(s.g().stream.creator_b));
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
  StreamWorld s(numbered_chunk("level_480_480_1", 60));
  s.w().tap();
  ASSERT_TRUE(s.emissions(20));
  const auto last = s.last_recorded();
  s.w().player()->run_direction = -1;
  s.w().frame();
  EXPECT_EQ(s.g().stream.clock, 0);
  EXPECT_EQ(marker_of(s.g().stream.creator_b), marker_of(last));
  bool at_replay = false;
  s.w().room().each<runner::obj_dirt_2>(
      [&](runner::obj_dirt_2& d) { at_replay = at_replay || d.x == runner::kReplayX; });
  EXPECT_EQ(at_replay, marker_of(last) != 0);
}

TEST(Streaming, PastTheHistoryTheWorldStopsTheRunnerWalksAndOneForkComes) {
  StreamWorld s(numbered_chunk("level_480_480_1", 60));
  s.w().tap();
  ASSERT_TRUE(s.emissions(10));
  s.w().player()->run_direction = -1;
  s.frames(20 * kCadence);
  ASSERT_TRUE(s.g().stream.back_list.empty() && s.g().stream.back_list_preload.empty());
  const double x0 = s.w().player()->x;
  std::vector<double> dirt_before;
  s.w().room().each<runner::obj_dirt>([&](runner::obj_dirt& d) { dirt_before.push_back(d.x); });
  const int clock = s.g().stream.clock, step = s.g().stream.step;
  s.w().frames(kCadence);
  EXPECT_EQ(s.w().room().count<runner::obj_fork>(), 1);
  EXPECT_LT(s.w().player()->x, x0);
  std::vector<double> dirt_after;
  s.w().room().each<runner::obj_dirt>([&](runner::obj_dirt& d) { dirt_after.push_back(d.x); });
  EXPECT_EQ(dirt_before, dirt_after);  // the world stood still
  EXPECT_EQ(s.g().stream.clock, clock);
  EXPECT_EQ(s.g().stream.step, step);
  s.w().player()->run_direction = 1;
  s.w().frame();
  EXPECT_EQ(s.w().room().count<runner::obj_fork>(), 0);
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
    StreamWorld s(zh_test::make_chunk("level_480_480_1", cols), tut == 1);
    s.w().tap();
    int coin_cells = 0, coins = 0;
    for (int e = 0; e < 400; ++e) {
      const bool coin_due = s.g().stream.creator[15] == 25;
      ASSERT_TRUE(s.emissions(1));
      if (coin_due && s.g().stream.step_backward == 0) {
        ++coin_cells;
        bool made = false;
        s.w().room().each(*coin, [&](engine::Instance& c) { made = made || c.x == s.w().room().width(); });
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
  StreamWorld s(numbered_chunk("level_480_480_1", 60));
  s.w().tap();
  ASSERT_TRUE(s.emissions(12));
  s.w().frame();
  const int clock = s.g().stream.clock, step = s.g().stream.step;
  const std::string current = s.g().stream.current_level;
  s.w().fakes().platform.set_paused(true);
  s.w().frames(10);
  EXPECT_EQ(s.g().stream.clock, clock);
  EXPECT_EQ(s.g().stream.step, step);
  EXPECT_EQ(s.g().stream.current_level, current);
}

// The recorder reads its column from the bottom row up and removes each row's movers as it
// goes: a tall piece of a lower row is gone by the time the row above it is read, while a
// piece that only crosses the line from the right stays and counts in every row it covers.
TEST(Streaming, TheRecorderReadsEachRowAfterTheMoversOfTheRowsBelowHaveGone) {
  zh_test::FlatWorld s;
  engine::Room& room = s.room();
  room.each<runner::obj_move>([&](runner::obj_move& m) {
    auto b = m.bbox();
    if (b && b->left <= runner::kRecordX && runner::kRecordX < b->right) room.destroy(m);
  });
  constexpr int kDirt = 12, kStone = 17;
  auto piece = [&](int kind, double x, int row, double yscale) {
    engine::Instance* i = runner::create_kind(room, kind, x, runner::row_y(row));
    EXPECT_NE(i, nullptr) << kind;
    if (i) i->image_yscale = yscale;
    return i;
  };
  piece(kDirt, runner::kRecordX, 5, 4);
  piece(kDirt, runner::kRecordX, 10, 8);                 // reaches up into row 9
  engine::Instance* stone = piece(kStone, -120, 20, 8);  // right of the line: stays
  piece(kDirt, runner::kRecordX, 25, 4);
  engine::Instance* fish = s.make_named("obj_fish", runner::kRecordX, runner::row_y(25));
  ASSERT_NE(fish, nullptr);
  fish->image_yscale = 4;
  runner::Streaming& st = s.ctl().stream;
  st.back_count = 0;
  const auto held = st.back_list.size();
  runner::back_read(room, st);
  ASSERT_EQ(st.back_list.size(), held + 30);
  // Rows 30 to 1 were pushed in that order.
  const auto& items = st.back_list.items();
  auto cell = [&](int row) { return items[items.size() - static_cast<std::size_t>(row)].number_or(-1); };
  EXPECT_EQ(cell(5), kDirt);
  EXPECT_EQ(cell(10), kDirt);
  EXPECT_EQ(cell(9), 0);  // the tall dirt left with row 10
  EXPECT_EQ(cell(20), kStone);
  EXPECT_EQ(cell(19), kStone);
  EXPECT_EQ(cell(25), 0);  // a fish makes its cell empty
  for (int row : {1, 4, 6, 11, 18, 21, 30}) EXPECT_EQ(cell(row), 0) << row;
  int left_on_the_line = 0;
  room.each<runner::obj_move>([&](runner::obj_move& m) {
    if (m.x <= runner::kRecordX) ++left_on_the_line;
  });
  EXPECT_EQ(left_on_the_line, 0);
  EXPECT_TRUE(stone->alive());
}

}  // namespace
