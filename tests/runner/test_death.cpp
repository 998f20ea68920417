// The death body: where it starts, how it falls and turns, its landing and the ghost that
// rises from it and opens the results screen.
#include <cmath>

#include "death_world.h"
#include "runner/death/obj_player_ghost.h"
#include "runner/obj_player.h"

namespace {

using runner::obj_player_die;
using zh_test::DeathWorld;

// The press is set for one frame's input only; the tests pass it to a single frame to make the
// runner jump.
engine::FrameInput space_down() {
  engine::FrameInput in;
  in.key_pressed[static_cast<std::size_t>(engine::Key::space)] = true;
  return in;
}

TEST(DeathBody, TakesTheRunnersPlaceAndFacingInTheFrameOfTheDeath) {
  DeathWorld d;
  d.run(20);
  const runner::obj_player& p = *d.w().player();
  // Copied by value, because the runner is gone once die() returns and p must not be read after
  // that.
  const double x = p.x, y = p.y, xscale = p.image_xscale;
  obj_player_die& body = d.die();
  EXPECT_EQ(d.w().player(), nullptr);
  EXPECT_DOUBLE_EQ(body.x, x);
  EXPECT_DOUBLE_EQ(body.y, y);
  EXPECT_DOUBLE_EQ(body.image_xscale, xscale);
  EXPECT_EQ(body.vsp, 0);
  EXPECT_EQ(body.g, 1);
  EXPECT_EQ(body.pick_cha, "zorbel");
  ASSERT_NE(body.mask_index, nullptr);
  EXPECT_EQ(body.mask_index->name, "s_zorbel_dead");
}

// Landing makes the ghost and the button and sets g from 1 to 0. The long run afterwards would
// expose a body that lands again on a later frame.
TEST(DeathBody, LandsOnceMakingOneGhostAndOneRetryButtonAndPlaysSlotsTwoAndThreeOnce) {
  DeathWorld d;
  d.run(20);
  // Cleared before the death so that sounds from the run do not enter the counts below.
  d.audio().clear_log();
  obj_player_die& body = d.die();
  const double x = body.x;
  // A body that died on the ground lands in its first step.
  d.w().frame();
  EXPECT_EQ(d.count("obj_player_ghost"), 1);
  EXPECT_EQ(d.count("btn_retry"), 1);
  EXPECT_EQ(d.body()->g, 0);
  for (int f = 0; f < 200; ++f) {
    d.w().frame();
    // The ghost may vanish during these frames, once it has left the view, so its count has an
    // upper limit only, while the button must remain.
    EXPECT_LE(d.count("obj_player_ghost"), 1);
    EXPECT_EQ(d.count("btn_retry"), 1);
  }
  EXPECT_EQ(d.plays("sound_death"), 1);
  EXPECT_EQ(d.plays("sound_ghost"), 1);
  // It never moves sideways: the world stopped with the runner.
  EXPECT_DOUBLE_EQ(d.body()->x, x);
}

TEST(DeathBody, TheGhostRisesFivePixelsAFrameAndGoesWhenItLeavesTheView) {
  DeathWorld d;
  d.run(20);
  d.die();
  d.w().frame();
  auto* ghost = d.room().first<runner::obj_player_ghost>();
  ASSERT_NE(ghost, nullptr);
  const double y0 = ghost->y;
  d.w().frame();
  EXPECT_DOUBLE_EQ(ghost->y, y0 - 5);
  EXPECT_EQ(ghost->image_xscale, 4);
  int frames = 0;
  // The cap of 600 frames ends the loop if the ghost never goes, and the check after it then
  // fails.
  while (d.count("obj_player_ghost") > 0 && frames < 600) {
    d.w().frame();
    ++frames;
  }
  EXPECT_EQ(d.count("obj_player_ghost"), 0);
  EXPECT_LT(frames, 600);
}

// When the host supplies make_retry_button, it is called once, at about the height of the body,
// and the built-in btn_retry is not made.
TEST(DeathBody, TheGhostUsesTheResultsScreensRetryButtonWhenThereIsOne) {
  DeathWorld d;
  int made = 0;
  double at_y = 0;
  d.w().host().front_end.make_retry_button = [&](engine::Room&, double, double y) {
    ++made;
    at_y = y;
  };
  d.run(20);
  const double y = d.die().y;
  d.w().frames(5);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(d.count("btn_retry"), 0);
  EXPECT_NEAR(at_y, y, 1);
}

TEST(DeathBody, ABodyThatDiedInMidJumpStartsFromRestAndFallsWhereItDied) {
  DeathWorld d;
  d.run(10);
  d.w().frame(space_down());
  d.w().frames(4);
  // The runner must still be rising here, otherwise a body starting at speed 0 would not prove
  // that the jump's speed is dropped.
  ASSERT_LT(d.w().player()->vsp, 0);
  obj_player_die& body = d.die();
  EXPECT_EQ(body.vsp, 0);
  const double x = body.x, y = body.y;
  d.w().frame();
  // Gravity is added before the move: the speed goes from 0 to 0.5 and the body falls by that 0.5
  // in the same step.
  EXPECT_DOUBLE_EQ(d.body()->vsp, 0.5);
  EXPECT_DOUBLE_EQ(d.body()->y, y + 0.5);
  d.w().frames(60);
  EXPECT_DOUBLE_EQ(d.body()->x, x);
  // One ghost and one button, so within these frames the body has landed and the ghost is still in
  // view.
  EXPECT_EQ(d.count("obj_player_ghost") + d.count("btn_retry"), 2);
}

struct PaceCase {
  double fps;
  double gravity;
  double first_angle;  // after the first step: 90 / divisor
};

class DeathPace : public ::testing::TestWithParam<PaceCase> {};

// The runner dies in mid-jump so that the body has room to fall for two steps. The measured rate
// is set before the body's first step, as that step already depends on it.
TEST_P(DeathPace, AtThirtyFramesASecondOrLessTheBodyFallsAndTurnsTwiceAsFast) {
  const PaceCase& c = GetParam();
  DeathWorld d;
  d.run(10);
  d.w().frame(space_down());
  d.w().frames(3);
  d.die();
  d.room().set_measured_fps(c.fps);
  d.w().frame();
  EXPECT_DOUBLE_EQ(d.body()->vsp, c.gravity);
  EXPECT_DOUBLE_EQ(d.body()->grav, c.gravity);
  EXPECT_DOUBLE_EQ(d.body()->image_angle, c.first_angle);
  // The speed builds up by the same amount each step: 0.5 then 1 at the higher rates, 1 then 2 at
  // the lower ones.
  d.w().frame();
  EXPECT_DOUBLE_EQ(d.body()->vsp, 2 * c.gravity);
}

// The border lies between 31 and 30, with 30 on the slow side. Above it the first step turns 90 /
// 5 = 18 degrees, from it down 90 / 10 = 9.
INSTANTIATE_TEST_SUITE_P(Rates, DeathPace,
                         ::testing::Values(PaceCase{60, 0.5, 18}, PaceCase{31, 0.5, 18}, PaceCase{30, 1, 9},
                                           PaceCase{15, 1, 9}));

TEST(DeathBody, RunningLeftItEndsLyingAtMinusNinetyMirrored) {
  DeathWorld d;
  d.run(20);
  d.die();
  // The direction is changed after the body exists, so the body must read it while stepping and
  // not just when it is made.
  d.ctl().run.r_d = -1;
  d.w().frames(80);
  EXPECT_EQ(d.body()->image_xscale, -4);
  EXPECT_NEAR(d.body()->image_angle, -90, 1e-3);
}

TEST(DeathBody, RunningRightItEndsLyingAtNinety) {
  DeathWorld d;
  d.run(20);
  d.die();
  d.w().frames(80);
  EXPECT_EQ(d.body()->image_xscale, 4);
  EXPECT_NEAR(d.body()->image_angle, 90, 1e-3);
}

TEST(DeathBody, LayerThreeDriftsWhileTheBodyLies) {
  DeathWorld d;
  d.run(20);
  d.die();
  const double x = d.room().backgrounds().layer[3].x;
  d.w().frames(10);
  // Ten frames shift the layer by 1 px in all, 0.1 px a frame to the left.
  EXPECT_NEAR(d.room().backgrounds().layer[3].x, x - 1.0, 1e-9);
}

// With no floor to land on there is no ghost to offer a retry, so the body itself has to restart
// the room, and only once.
TEST(DeathBody, ABodyWithNothingBelowItRestartsTheRoomWithoutAGhost) {
  DeathWorld d;
  d.run(20);
  obj_player_die& body = d.die();
  body.y = d.room().height() + 200;  // below everything, as after a fall into a pit
  const int rooms = d.room().rooms_started();
  d.w().frames(3);
  EXPECT_EQ(d.room().rooms_started(), rooms + 1);
  EXPECT_EQ(d.count("obj_player_ghost"), 0);
}

TEST(DeathBody, LandsOnSolidFillWhereNoPieceStands) {
  DeathWorld d;
  d.run(20);
  obj_player_die& body = d.die();
  // Lift the body over a lone fill tile (fill is a wall for the runner, but a floor here).
  body.y -= 300;
  const engine::Sprite* sheet = d.room().assets().sprite("tiles_dirt_solid");
  ASSERT_NE(sheet, nullptr);
  const double top = body.y + 100;
  // The 8 px tile is scaled by four to 32 px and starts 16 px left of the body, which centres it
  // underneath. At 100 px below the lifted body it is still 200 px above the place of death, well
  // clear of the ground.
  const engine::TileId t = d.room().tiles().add(*sheet, 0, 0, 8, 8, body.x - 16, top, 90);
  d.room().tiles().set_scale(t, 4, 4);
  for (int f = 0; f < 60 && d.count("obj_player_ghost") == 0; ++f) d.w().frame();
  ASSERT_EQ(d.count("obj_player_ghost"), 1);
  // Its feet, 24 px below its origin, rest on the tile's top edge.
  EXPECT_NEAR(d.body()->y + 24, top - 1, 1e-9);
}

TEST(DeathBody, ALethalTouchLeavesTheBodyWhereTheRunnerWasInThatFrame) {
  // Flat ground, then a pool level with the ground from column 12 on.
  std::vector<zh_test::Column> cols;
  for (int k = 0; k < 40; ++k) {
    zh_test::Column c = zh_test::flat_column();
    if (k >= 12) c[17] = 21;
    cols.push_back(c);
  }
  zh_test::TempDir dir;
  chunks::ChunkLibrary lib = zh_test::library_of({zh_test::make_chunk("level_480_480_1", cols)});
  zh_test::GameWorld::Config cfg;
  // The configuration keeps only the library's address, so lib is declared before the world and
  // outlives it.
  cfg.library = &lib;
  cfg.chain = {"level_480_480_1"};
  zh_test::GameWorld w(dir.path(), cfg);
  w.frames(10);
  w.tap();
  double x = 0, y = 0;
  // The position is noted before each frame, so when the runner disappears x and y hold where it
  // stood just before the fatal frame.
  for (int f = 0; f < 600 && w.player(); ++f) {
    x = w.player()->x;
    y = w.player()->y;
    w.frame();
  }
  const auto* body = w.room().first<runner::obj_player_die>();
  ASSERT_NE(body, nullptr) << "the pool ends the run";
  // The frame of the death moved the runner by its step only; the body has not stepped.
  EXPECT_DOUBLE_EQ(body->x, x);
  // The height may differ by one frame's vertical movement, whereas x must match exactly because
  // the world scrolls past a runner that keeps its place.
  EXPECT_NEAR(body->y, y, 10.5);
  EXPECT_EQ(body->image_angle, 0);
  EXPECT_EQ(body->vsp, 0);
  EXPECT_FALSE(w.ctl().run.death) << "the controller's hand-off comes one frame later";
  w.frame();
  EXPECT_TRUE(w.ctl().run.death);
}

}  // namespace
