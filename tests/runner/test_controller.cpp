// The controller's game modes, the end-of-run hand-off and save, the video reward, the
// tint, and the carrier's camera, frame-rate watch, payday reload and pass counting.
#include <cmath>

#include "engine/data/list.h"
#include "runner/init_game.h"
#include "runner/obj_hi_banner.h"
#include "runner/terrain/obj_dirt.h"
#include "runner_fixture.h"
#include "services/achievements/fake_achievements.h"
#include "services/platform/fake_platform.h"

namespace {

using zh_test::GameWorld;
using zh_test::TempDir;

// Builds the answer a finished rewarded video sends, in the form that pays when the amount is
// good. The tests below spoil one entry at a time, either the amount or the id, so a refusal can
// only come from that entry.
engine::ds::Map video_answer(double amount) {
  engine::ds::Map m;
  m.set("id", 101);
  m.set("currname", "coins");
  m.set("curramount", amount);
  return m;
}

// Each frame looks for a dirt piece standing exactly at the room's right edge and notes the frame
// number. Forty frames hold ten periods of four, and asking for nine leaves room for a late first
// column.
TEST(Controller, TheTitleIdlesOverFlatGroundOneColumnEveryFourFrames) {
  TempDir dir;
  GameWorld w(dir.path());
  std::vector<int> emitted;
  for (int f = 0; f < 40; ++f) {
    w.frame();
    bool fresh = false;
    // The exact comparison counts a column once: as soon as it has scrolled at all, its x no
    // longer equals the room's width.
    w.room().each<runner::obj_dirt>([&](runner::obj_dirt& d) { fresh = fresh || d.x == w.room().width(); });
    if (fresh) emitted.push_back(f);
  }
  // Without this minimum the spacing loop would pass with nothing to compare when no column, or
  // just one, was seen.
  ASSERT_GE(emitted.size(), 9u);
  for (std::size_t i = 1; i < emitted.size(); ++i) EXPECT_EQ(emitted[i] - emitted[i - 1], 4);
  EXPECT_EQ(w.ctl().stream.step, -1);
  EXPECT_EQ(w.ctl().screen.game_mode, runner::mode_title);
}

// Each input gets its own world, since the first one leaves the title. The mode is read right
// after the frame that carried the press, so a start delayed by one frame would fail.
TEST(Controller, ATapOrSpaceStartsTheRunInTheSameFrame) {
  for (bool space : {false, true}) {
    TempDir dir;
    GameWorld w(dir.path());
    w.frames(5);
    engine::FrameInput in;
    if (space) {
      in.key_pressed[static_cast<std::size_t>(engine::Key::space)] = true;
    } else {
      in.pointer_pressed = true;
    }
    w.frame(in);
    EXPECT_EQ(w.ctl().screen.game_mode, runner::mode_run) << (space ? "space" : "tap");
  }
}

TEST(Controller, ATapWhileTheAchievementsButtonIsHeldDoesNotStartTheRun) {
  TempDir dir;
  GameWorld w(dir.path());
  w.frame();
  // The flag is set by hand in place of a real press on the button, so the tap that follows
  // differs from a starting tap in this flag alone.
  w.ctl().screen.achieve = true;
  engine::FrameInput in;
  in.pointer_pressed = true;
  w.frame(in);
  EXPECT_EQ(w.ctl().screen.game_mode, runner::mode_title);
}

// Killing the runner does not save by itself. The controller notices in its next frame, sets
// death, empties the level list and raises the stored count to 1. The 600 further frames show that
// death keeps it from saving again while the room lasts.
TEST(Controller, TheEndOfARunIsSavedExactlyOncePerRoom) {
  TempDir dir;
  GameWorld w(dir.path());
  w.tap();
  w.frames(30);
  w.kill_runner();
  EXPECT_FALSE(w.ctl().run.death);
  w.frame();
  EXPECT_TRUE(w.ctl().run.death);
  EXPECT_EQ(w.settings().number("deaths"), 1);
  EXPECT_TRUE(w.ctl().stream.level_list.empty());
  w.frames(600);
  EXPECT_EQ(w.settings().number("deaths"), 1);
}

// The payout reaches the room's score, the carrier's s and the settings file together. After it
// svideo is set, and an identical second answer leaves the score at 20.
TEST(Controller, ARewardedVideoPaysOncePerRoom) {
  TempDir dir;
  GameWorld w(dir.path());
  w.frame();
  w.room().post_async(video_answer(20));
  w.frame();
  EXPECT_EQ(w.room().score(), 20);
  EXPECT_EQ(w.cam()->s, 20);
  EXPECT_EQ(w.settings().number("score"), 20);
  // The stored time lies 15/1440 of a clock unit after now. The tolerance of 1/1440 allows for the
  // clock moving between the payout and this check.
  EXPECT_NEAR(*w.settings().number("d"), w.room().clock().now() + 15.0 / 1440, 1.0 / 1440);
  w.room().post_async(video_answer(20));
  w.frame();
  EXPECT_EQ(w.room().score(), 20);
  EXPECT_TRUE(w.ctl().video.svideo);
  // A new room pays again.
  w.room().restart_room();
  w.frame();
  w.room().post_async(video_answer(20));
  w.frame();
  // The score outlives the restart while the once-per-room guard does not: 20 from the first room
  // plus 20 from this one.
  EXPECT_EQ(w.room().score(), 40);
}

// Refused amounts are a negative one, a fraction, one that is too large and a value that is not a
// number. Each runs in a fresh world so that no earlier answer can influence it, and svideo must
// stay false because nothing was paid.
TEST(Controller, AVideoAnswerWithABadAmountOrAnotherIdChangesNothing) {
  for (double amount : {-5.0, 2.5, 10001.0, std::nan("")}) {
    TempDir dir;
    GameWorld w(dir.path());
    w.frame();
    w.room().post_async(video_answer(amount));
    w.frame();
    EXPECT_EQ(w.room().score(), 0) << amount;
    EXPECT_FALSE(w.ctl().video.svideo) << amount;
  }
  TempDir dir;
  GameWorld w(dir.path());
  auto other = video_answer(20);
  other.set("id", 7);
  w.room().post_async(other);
  w.frame();
  EXPECT_EQ(w.room().score(), 0);
}

// Thirty rooms in a row make a repeat likely to show if the tint were drawn without regard to the
// previous one. Only neighbouring rooms are compared, so a tint may come back later.
TEST(Controller, TwoConsecutiveRoomsNeverShareATint) {
  TempDir dir;
  GameWorld w(dir.path());
  std::uint32_t last = w.ctl().chars.pick_color;
  for (int room = 0; room < 30; ++room) {
    w.room().restart_room();
    w.frame();
    EXPECT_NE(w.ctl().chars.pick_color, last);
    EXPECT_EQ(w.cam()->pc, w.ctl().chars.pick_color);
    last = w.ctl().chars.pick_color;
  }
}

// The handle is compared as well as the count, because a carrier destroyed and replaced at each
// restart would still count as one.
TEST(Controller, ExactlyOneCarrierExistsAcrossRestarts) {
  TempDir dir;
  GameWorld w(dir.path());
  const auto first = w.cam()->handle();
  for (int i = 0; i < 3; ++i) {
    w.room().restart_room();
    w.frame();
    EXPECT_EQ(w.room().count<runner::obj_cam>(), 1);
    EXPECT_EQ(w.cam()->handle(), first);
  }
}

// The table checks both sides of each border: 99 m is still one star and 100 m is already two.
// From 300 m on the rank stays at four, with 999 as the next goal.
TEST(Controller, TheStarRankFollowsTheDistance) {
  const std::vector<std::tuple<double, int, int>> table = {
      {0, 1, 100}, {99, 1, 100}, {100, 2, 200}, {199, 2, 200}, {200, 3, 300}, {299, 3, 300}, {300, 4, 999}};
  for (auto [d, star, next] : table) {
    EXPECT_EQ(runner::rank(d).star, star) << d;
    EXPECT_EQ(runner::rank(d).next_star, next) << d;
  }
}

// The banner belongs at the best minus three. A best of 3 puts it at 0, right where the run
// starts, so it appears at once; bests of 1 and 2 would put it before the start, and none is made.
TEST(Controller, TheBestDistanceBannerComesThreeMetresShortOfTheBest) {
  for (double best : {1.0, 2.0, 3.0}) {
    TempDir dir;
    GameWorld w(dir.path());
    // The best is set on the carrier, which survives the restart, so the new room starts with it.
    w.cam()->h = best;
    w.room().restart_room();
    w.frame();
    w.tap();
    EXPECT_EQ(w.room().count<runner::obj_hi_banner>(), best == 3 ? 1 : 0) << best;
  }
}

// Successive presses give 15, 1 and 60, and a fourth press leaves the rate at 60 rather than going
// back to 15.
TEST(Controller, SlowMotionCyclesFifteenOneAndSixty) {
  TempDir dir;
  GameWorld w(dir.path());
  const std::vector<int> rates = {15, 1, 60, 60};
  for (int rate : rates) {
    w.key(engine::Key::s, false);
    w.frame();
    EXPECT_EQ(w.room().frame_rate(), rate);
  }
}

// After 200 frames the camera has closed in on its target, as each frame leaves four fifths of the
// gap. To measure a single step the test then needs a new gap, which the change of mode provides.
TEST(Carrier, TheCameraEasesAFifthOfTheWayAheadOfTheRunner) {
  TempDir dir;
  GameWorld w(dir.path());
  w.tap();
  w.frames(200);
  const auto* p = w.player();
  EXPECT_NEAR(w.cam()->x, p->x + runner::kLookAhead, 1);
  EXPECT_NEAR(w.cam()->y, p->y - runner::kCameraLift, 1);
  const double before = w.cam()->y;
  w.ctl().screen.game_mode = runner::mode_settings;
  w.frame();
  // In the settings mode the target height is half the view's height. With a gap of 100 px, one
  // frame would cover 20 and leave 80.
  const double target = w.room().view(1).h / 2;
  EXPECT_NEAR(w.cam()->y, before + (target - before) / 5, 1e-6);
}

// The switch depends on a running average, not on the latest reading, so the test runs 60 slow
// frames before it counts. Half of the next ten are then drawn.
TEST(Carrier, ASlowDeviceDrawsEveryOtherFrameUntilItRecovers) {
  TempDir dir;
  GameWorld w(dir.path());
  w.room().set_measured_fps(50);
  w.frames(60);
  int drawn = 0;
  for (int i = 0; i < 10; ++i) {
    w.frame();
    drawn += w.room().drawn_this_frame() ? 1 : 0;
  }
  EXPECT_EQ(drawn, 5);
  w.room().set_measured_fps(60);
  // The average climbs back gradually, so the loop waits for it to reach the threshold, and the
  // cap of 200 keeps a carrier that never recovers from hanging the test. Two more frames let the
  // skipping end before the count.
  for (int i = 0; i < 200 && w.cam()->avg_fps < runner::kSlowAverageFps; ++i) w.frame();
  w.frames(2);
  drawn = 0;
  for (int i = 0; i < 10; ++i) {
    w.frame();
    drawn += w.room().drawn_this_frame() ? 1 : 0;
  }
  EXPECT_EQ(drawn, 10);
}

TEST(Carrier, ALapsedStreakDrawsANewListAndStartsAtDayZero) {
  TempDir dir;
  { GameWorld first(dir.path()); }
  // The short-lived world above leaves a settings file behind and is gone before the file is
  // edited, so it cannot write over the changes.
  auto s = engine::ds::load_map(dir.path() / "settingdata.dat").map;
  // A pd in the past marks the streak as lapsed, so the stored day 3 must give way to day 0.
  s.set("pd", zh_test::kTestNow - 1);
  s.set("dn", 3);
  ASSERT_TRUE(engine::ds::save_map(dir.path() / "settingdata.dat", s));
  GameWorld w(dir.path());
  EXPECT_EQ(w.cam()->pay_dn, 0);
  auto list = engine::ds::List::read(*w.settings().text("ds"));
  ASSERT_TRUE(list);
  // Lowest and highest amount for each of the five days, both allowed. The ranges do not overlap
  // (70 is below 75, 85 below 95), so the amounts rise from day to day.
  const double lo[] = {60, 75, 95, 105, 115}, hi[] = {70, 85, 100, 110, 120};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_GE(*list->number(i), lo[i]);
    EXPECT_LE(*list->number(i), hi[i]);
  }
  EXPECT_EQ(w.cam()->pay_amount, *list->number(0));
}

TEST(Carrier, ThePaydayAmountIsTheDaysEntryOfTheStoredList) {
  TempDir dir;
  { GameWorld first(dir.path()); }
  auto s = engine::ds::load_map(dir.path() / "settingdata.dat").map;
  // Days count from zero, so day 2 picks the third entry, 127.
  s.set("dn", 2);
  s.set("ds", engine::ds::List{104, 118, 127, 140, 160}.write());
  ASSERT_TRUE(engine::ds::save_map(dir.path() / "settingdata.dat", s));
  {
    GameWorld w(dir.path());
    EXPECT_EQ(w.cam()->pay_dn, 2);
    EXPECT_EQ(w.cam()->pay_amount, 127);
  }
  // A list that does not read back as five whole numbers starts over as a first start's.
  s.set("ds", engine::ds::List{104, 118.5, 127}.write());
  ASSERT_TRUE(engine::ds::save_map(dir.path() / "settingdata.dat", s));
  GameWorld w(dir.path());
  auto list = engine::ds::List::read(*w.settings().text("ds"));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 5u);
  // This bound tells the two kinds of new list apart: after a lapsed streak the third entry is at
  // most 100, while here it is at least 125.
  EXPECT_GE(*list->number(2), 125);
  EXPECT_EQ(w.cam()->pay_amount, *list->number(2));
}

// Each restart ends a room, which is when the pass is judged. With the cooldown running, 99 coins
// are one too few and 100 are enough.
TEST(Carrier, APassCountsAtRoomEndWithAHundredCoinsOrTheCooldownOver) {
  TempDir dir;
  GameWorld w(dir.path());
  w.cam()->video_cd = w.room().clock().now() + 1;  // still running
  w.room().set_score(99);
  w.room().restart_room();
  w.frame();
  EXPECT_EQ(w.cam()->pass_count, 0);
  // Moved ahead of the clock again, so the coins alone can earn this pass.
  w.cam()->video_cd = w.room().clock().now() + 1;
  w.room().set_score(100);
  w.room().restart_room();
  w.frame();
  EXPECT_EQ(w.cam()->pass_count, 1);
}

// One finished run: the best before it, its distance, the state of the connection and sign-in, and
// the best already posted. When had_online_hi is false the key is left out of the settings and
// online_hi is ignored.
struct EndOfRun {
  double hi, distance;
  bool online, signed_in;
  bool had_online_hi;
  double online_hi;
  std::vector<double> posted;  // scores expected on the leaderboard
};

// What goes up is the larger of the old best and the distance, provided it beats the best already
// posted. With a best of 30, a run of 20 and 10 posted, 30 is sent; with 30 already posted, a tie
// sends nothing.
TEST(EndOfRunSave, TheBestIsPostedOnlyWhenSomethingNewCanBePosted) {
  const std::vector<EndOfRun> table = {
      {10, 20, true, true, true, 10, {20}},  // new best, online
      {10, 20, false, true, true, 10, {}},   // new best, offline
      {30, 30, true, true, true, 30, {}},    // a tie is no new best
      {30, 20, true, true, true, 10, {30}},  // a best made offline goes up later
      {30, 20, true, true, false, 0, {30}},  // nothing posted yet
      {30, 20, true, false, true, 10, {}},   // not signed in
  };
  for (const auto& c : table) {
    TempDir dir;
    GameWorld w(dir.path());
    w.fakes().platform.set_reachable(c.online);
    auto s = w.settings();
    s.set("hi", c.hi);
    if (c.had_online_hi) s.set("online_hi", c.online_hi);
    ASSERT_TRUE(engine::ds::save_map(dir.path() / "settingdata.dat", s));
    // The controller gets the best directly too, because the file was changed after the world had
    // started.
    w.ctl().run.hi_score = c.hi;
    w.ctl().run.distance = c.distance;
    w.cam()->sign_in = c.signed_in ? 1 : 0;
    w.fakes().achievements.set_available(true);
    runner::ini_death(w.ctl());
    std::vector<double> posted;
    // The fake services log their calls, and the second argument of a post is the score. One that
    // is not a number reads as -1, which matches no row of the table.
    for (const auto& call : w.fakes().services.calls->entries())
      if (call.name == "post_score") posted.push_back(call.args[1].number_or(-1));
    EXPECT_EQ(posted, c.posted) << c.hi << " " << c.distance << " online " << c.online;
    EXPECT_EQ(w.settings().number("hi"), std::max(c.hi, c.distance));
    if (!c.posted.empty()) {
      EXPECT_EQ(w.settings().number("online_hi"), c.posted.back());
    }
  }
}

// The percentage is the distance over the goal and is not capped: 150 m gives 150 for the 100 m
// goal and 37.5 for the 400 m one.
TEST(EndOfRunSave, DistanceAchievementsGetTheirPercent) {
  TempDir dir;
  GameWorld w(dir.path());
  w.fakes().platform.set_reachable(true);
  w.fakes().achievements.set_available(true);
  w.cam()->sign_in = 1;
  w.ctl().run.distance = 150;
  runner::ini_death(w.ctl());
  std::map<std::string, double> got;
  for (const auto& call : w.fakes().services.calls->entries())
    if (call.name == "post_achievement") got[call.args[0].text()] = call.args[1].number_or(-1);
  EXPECT_EQ(got, (std::map<std::string, double>{{"100M", 150}, {"200M", 75}, {"300M", 50}, {"400M", 37.5}}));
}

// Twenty metres already count. The flag must change in the settings and on the carrier alike, or
// the two would disagree about the tutorial.
TEST(EndOfRunSave, ATutorialRunEndsTheTutorialAtTwentyMetres) {
  for (double d : {19.0, 20.0}) {
    TempDir dir;
    GameWorld w(dir.path());
    w.ctl().run.distance = d;
    runner::ini_death(w.ctl());
    EXPECT_EQ(w.settings().number("tut"), d >= 20 ? 0 : 1) << d;
    EXPECT_EQ(w.cam()->tut, d >= 20 ? 0 : 1) << d;
    // The same save also stores e and v: e is one of five values 128 apart, and v lies between 1
    // and 4.
    const int e = static_cast<int>(*w.settings().number("e"));
    const int v = static_cast<int>(*w.settings().number("v"));
    EXPECT_TRUE(e == 224 || e == 352 || e == 480 || e == 608 || e == 736);
    EXPECT_TRUE(v >= 1 && v <= 4);
  }
}

}  // namespace

namespace {

// The tap must do two things in one frame, open a new room and put a runner in it. The death count
// stays at 1, so the restart does not save the old run again.
TEST(Controller, ATapAfterTheGhostRisesStartsTheNextRun) {
  zh_test::TempDir dir;
  zh_test::GameWorld w(dir.path());
  w.tap();
  w.frames(20);
  w.kill_runner();
  w.frames(120);  // the body lands and the ghost rises
  const int rooms = w.room().rooms_started();
  ASSERT_EQ(w.room().count(*engine::TypeRegistry::get().find("btn_retry")), 1);
  w.tap();
  EXPECT_EQ(w.room().rooms_started(), rooms + 1);
  EXPECT_NE(w.player(), nullptr);
  EXPECT_EQ(w.settings().number("deaths"), 1);
}

}  // namespace
