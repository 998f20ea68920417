// The runner's movement: the jump and its cut, wall jumps and turns, the world that scrolls
// instead of the runner and stands still while it is blocked.
#include <cmath>

#include "runner/obj_shadow.h"
#include "runner/terrain/obj_dirt.h"
#include "runner/terrain/tiling.h"
#include "runner/world/obj_move.h"
#include "runner_fixture.h"
#include "test_chunks.h"

namespace {

using zh_test::Column;
using zh_test::flat_column;
using zh_test::GameWorld;
using zh_test::TempDir;

engine::FrameInput space(bool down) {
  engine::FrameInput in;
  (down ? in.key_pressed : in.key_released)[static_cast<std::size_t>(engine::Key::space)] = true;
  return in;
}

// Flat ground with a wall six cells high standing on it from column `at`.
chunks::Chunk wall_chunk(int at = 12, int columns = 40) {
  std::vector<Column> cols;
  for (int k = 0; k < columns; ++k) {
    Column c = flat_column();
    if (k >= at)
      for (int r = 11; r <= 16; ++r) c[static_cast<std::size_t>(r)] = 13;
    cols.push_back(c);
  }
  return zh_test::make_chunk("level_480_480_1", cols);
}

struct World {
  TempDir dir;
  chunks::ChunkLibrary lib;
  std::unique_ptr<GameWorld> w;
  explicit World(chunks::Chunk chunk) : lib(zh_test::library_of({std::move(chunk)})) {
    GameWorld::Config cfg;
    cfg.library = &lib;
    cfg.chain = {"level_480_480_1"};
    w = std::make_unique<GameWorld>(dir.path(), cfg);
    w->frames(10);  // settle on the floor
  }
  runner::obj_player& p() { return *w->player(); }
  // Runs until the runner stands against the wall.
  void run_to_wall() {
    w->tap();
    for (int f = 0; f < 600 && !(p().wall == 1 && p().in_air == 0); ++f) w->frame();
    ASSERT_EQ(p().wall, 1);
  }
};

TEST(Player, AFullJumpRises138PixelsAndTopsOutInThe23rdFrame) {
  World s(zh_test::make_chunk("level_480_480_1", std::vector<Column>(30, flat_column())));
  const double ground = s.p().y;
  ASSERT_EQ(s.p().in_air, 0);
  s.w->frame(space(true));
  EXPECT_DOUBLE_EQ(s.p().y, ground - 11.5);  // the press frame already moves
  double top = s.p().y;
  int top_frame = 1;
  for (int f = 2; f <= 60; ++f) {
    s.w->frame();
    if (s.p().y < top) {
      top = s.p().y;
      top_frame = f;
    }
  }
  EXPECT_DOUBLE_EQ(ground - top, 138);
  EXPECT_EQ(top_frame, 23);
  EXPECT_DOUBLE_EQ(s.p().y, ground);  // and lands back on the floor
}

TEST(Player, LettingGoCutsTheJump) {
  World s(zh_test::make_chunk("level_480_480_1", std::vector<Column>(30, flat_column())));
  s.w->frame(space(true));
  s.w->frames(3);
  const double vsp = s.p().vsp;
  s.w->frame(space(false));
  EXPECT_DOUBLE_EQ(s.p().vsp, vsp / 1.5 + 0.5);
}

TEST(Player, APressInTheAirAwayFromAWallDoesNothingAndIsNotRemembered) {
  World s(zh_test::make_chunk("level_480_480_1", std::vector<Column>(30, flat_column())));
  s.w->frame(space(true));
  s.w->frames(5);
  const double vsp = s.p().vsp;
  s.w->frame(space(true));
  EXPECT_DOUBLE_EQ(s.p().vsp, vsp + 0.5);
  // A press just before landing is forgotten: no jump when the ground comes.
  for (int f = 0; f < 60 && s.p().in_air == 1; ++f) {
    if (s.p().vsp > 9)
      s.w->frame(space(true));
    else
      s.w->frame();
  }
  s.w->frames(2);
  EXPECT_EQ(s.p().in_air, 0);
  EXPECT_EQ(s.p().vsp, 0);
}

TEST(Player, AtAWallOnTheGroundAPressJumpsWithoutTurning) {
  World s(wall_chunk());
  s.run_to_wall();
  s.w->frame(space(true));
  EXPECT_LT(s.p().vsp, 0);
  EXPECT_EQ(s.p().run_direction, 1);
}

TEST(Player, AtAWallInTheAirAPressTurnsTheRunAndJumps) {
  World s(wall_chunk());
  s.run_to_wall();
  s.w->frame(space(true));
  s.w->frames(6);
  ASSERT_EQ(s.p().wall, 1);
  ASSERT_EQ(s.p().in_air, 1);
  s.w->frame(space(true));
  EXPECT_EQ(s.p().run_direction, -1);
  EXPECT_DOUBLE_EQ(s.p().vsp, -11.5);
  EXPECT_EQ(s.p().image_xscale, -4);
}

TEST(Player, TheWorldStandsStillWhileTheRunnerIsBlocked) {
  World s(wall_chunk());
  s.run_to_wall();
  std::vector<double> before;
  s.w->room().each<runner::obj_move>([&](runner::obj_move& m) { before.push_back(m.x); });
  const int clock = s.w->ctl().stream.clock, step = s.w->ctl().stream.step;
  const double distance = s.w->ctl().run.distance;
  s.w->frames(20);
  std::vector<double> after;
  s.w->room().each<runner::obj_move>([&](runner::obj_move& m) { after.push_back(m.x); });
  EXPECT_EQ(before, after);
  EXPECT_EQ(s.w->ctl().stream.clock, clock);
  EXPECT_EQ(s.w->ctl().stream.step, step);
  EXPECT_EQ(s.w->ctl().run.distance, distance);
  // The gap to the wall was closed pixel by pixel: the runner touches it exactly.
  EXPECT_FALSE(
      s.w->room().place_meeting(s.p(), s.p().x, s.p().y, *engine::TypeRegistry::get().find("obj_tile_link")));
  EXPECT_TRUE(s.w->room().place_meeting(s.p(), s.p().x + 1, s.p().y,
                                        *engine::TypeRegistry::get().find("obj_tile_link")));
}

TEST(Player, AWallOfFillStopsTheRunnerOnThePixelGrid) {
  // Higher ground from column 12: a dirt top two rows up whose fill is the face the runner
  // meets, with no piece at its height.
  std::vector<Column> cols;
  for (int k = 0; k < 40; ++k) {
    Column c = flat_column();
    if (k >= 12) {
      c[17] = chunks::kCellNone;
      c[15] = 12;
    }
    cols.push_back(c);
  }
  World s(zh_test::make_chunk("level_480_480_1", cols));
  s.run_to_wall();
  s.w->room().each<runner::obj_move>([](runner::obj_move& m) { EXPECT_EQ(std::fmod(m.x, 8.0), 0.0) << m.x; });
  // The fill face stands one step (8 px) ahead of the runner's edge.
  const auto& fill = s.w->room().tiles();
  EXPECT_NE(fill.find(runner::kSolidFillDepth, s.p().x + 24, s.p().y), engine::kNoTile);
  EXPECT_EQ(fill.find(runner::kSolidFillDepth, s.p().x + 23, s.p().y), engine::kNoTile);
}

TEST(Player, TheJumpPuffStaysWhereTheJumpBeganExceptForNyan) {
  for (int who : {0, 11}) {
    TempDir dir;
    GameWorld w(dir.path());
    w.cam()->c = who;
    w.room().restart_room();
    w.frames(5);
    w.frame(space(true));
    EXPECT_EQ(w.room().count<runner::obj_shadow>(), who == 11 ? 0 : 1) << who;
  }
}

TEST(Player, LeavingTheRoomRestartsItWithoutTheEndOfRunSave) {
  TempDir dir;
  GameWorld w(dir.path());
  w.tap();
  w.frames(10);
  const int rooms = w.room().rooms_started();
  w.player()->x = -40;
  w.frame();
  EXPECT_EQ(w.room().rooms_started(), rooms + 1);
  EXPECT_EQ(w.settings().number("deaths"), 0);
  EXPECT_EQ(w.room().count<runner::obj_cam>(), 1);
}

}  // namespace
