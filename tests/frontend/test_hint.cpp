// The tutorial hint: its picture for each stretch of the tutorial course, where it stands,
// and when it goes.
#include "engine/gfx/recording_canvas.h"
#include "front_fixture.h"
#include "frontend/overlay/obj_tut.h"
#include "frontend/picker/btn_cha_pick.h"
#include "frontend/title/btn_charater.h"

namespace {

using frontend::obj_tut;
using zh_test::FrontWorld;
using zh_test::TempDir;

TEST(Hint, EachStretchOfTheTutorialCourseHasItsPicture) {
  struct Case {
    double distance;
    std::string_view image;
    bool finished;
  };
  // Both ends of each stretch are listed in whole metres, so a limit that moves by a metre shows
  // up: 8 still gives the hold picture and 9 the double one. An empty image has two meanings, told
  // apart by the flag: under 4 m nothing is shown yet, from 20 m on the hints are over.
  const Case cases[] = {{0, "", false},
                        {3, "", false},
                        {4, "s_tut", false},
                        {5, "s_tut", false},
                        {6, "s_tut_hold", false},
                        {8, "s_tut_hold", false},
                        {9, "s_tut_double", false},
                        {12, "s_tut_double", false},
                        {13, "s_tut_short", false},
                        {16, "s_tut_short", false},
                        {17, "s_tut_thumb", false},
                        {19, "s_tut_thumb", false},
                        {20, "", true},
                        {250, "", true}};
  for (const Case& c : cases) {
    // Set afresh for each row, so a true from one distance cannot carry over into the next.
    bool finished = false;
    EXPECT_EQ(frontend::hint_image_at(c.distance, finished), c.image) << c.distance;
    EXPECT_EQ(finished, c.finished) << c.distance;
  }
}

TEST(Hint, RisesOnTheTitleToThreeQuartersOfTheScreenWithItsOwnPicture) {
  TempDir dir;
  FrontWorld w(dir.path());
  w.frame();
  const obj_tut* h = w.room().first<obj_tut>();
  ASSERT_NE(h, nullptr);
  // y grows downwards, so a value above the GUI height is below the bottom edge: after one frame
  // the hint is still out of sight.
  EXPECT_GT(h->yy, w.room().gui_height());
  w.frames(150);
  // The height is compared with a small tolerance, as it is the end of a movement; the x position
  // is expected exactly.
  EXPECT_NEAR(h->yy, w.room().gui_height() * 0.75, 0.01);
  EXPECT_DOUBLE_EQ(h->xx, w.room().gui_width() / 2);
  EXPECT_EQ(h->image, "s_tut");
  EXPECT_TRUE(h->drawn);
}

TEST(Hint, AFirstRunShowsThePicturesByDistanceAndEndsThemAtTwentyMetres) {
  TempDir dir;
  FrontWorld w(dir.path());
  w.frames(20);
  w.tap();
  ASSERT_EQ(w.ctl().screen.game_mode, runner::mode_run);
  ASSERT_TRUE(w.ctl().run.tut);
  const obj_tut* h = w.room().first<obj_tut>();
  ASSERT_NE(h, nullptr);
  // The hint is destroyed during this test, so its end is checked through the handle. The raw
  // pointer is read only after a lookup has shown that the object is still there.
  const engine::Handle handle = h->handle();
  w.frame();
  EXPECT_DOUBLE_EQ(h->yy, w.room().gui_height() * 0.75) << "with the tutorial pending it stands at once";
  EXPECT_FALSE(h->drawn) << "nothing under 4 m";
  // The course moves the distance on by itself now and then; the middle of each stretch
  // keeps a step of one metre inside it.
  const std::pair<double, std::string_view> stretches[] = {
      {4, "s_tut"}, {6, "s_tut_hold"}, {10, "s_tut_double"}, {14, "s_tut_short"}, {17, "s_tut_thumb"}};
  for (const auto& [d, image] : stretches) {
    w.ctl().run.distance = d;
    w.frame();
    ASSERT_NE(w.room().get(handle), nullptr) << "gone at " << d;
    EXPECT_EQ(h->image, image) << d;
    EXPECT_TRUE(h->drawn) << d;
  }
  // 20 is the first distance at which the table in the first test reports the hints finished; one
  // frame is enough for the object to go.
  w.ctl().run.distance = 20;
  w.frame();
  EXPECT_EQ(w.room().get(handle), nullptr) << "still there at 20 m";
}

TEST(Hint, AtAWallTheStandingHintTapsOverTheHintsOwnHand) {
  TempDir dir;
  FrontWorld w(dir.path());
  engine::RecordingCanvas canvas(true);
  w.room().set_canvas(&canvas);
  w.frames(20);
  w.tap();
  ASSERT_TRUE(w.ctl().run.tut);
  // The tutorial course stops the runner at its first wall within a few seconds.
  for (int i = 0; i < 600 && !(w.player() && w.player()->hsp == 0 && w.ctl().run.distance >= 4); ++i)
    w.frame();
  // The loop also ends when its 600 frames run out, so the stop has to be checked again here.
  ASSERT_EQ(w.player()->hsp, 0) << "the runner never waited at a wall";
  w.frame();
  int hint_at = -1, tap_at = -1;
  const auto& calls = canvas.calls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].kind != engine::DrawCall::Kind::sprite) continue;
    // The prefix test accepts whichever stretch picture is up, since the wall's distance is not
    // fixed here. It cannot match the standing hint, whose name begins with "spr". The last match
    // of each kind is kept.
    if (calls[i].sprite.rfind("s_tut", 0) == 0) hint_at = static_cast<int>(i);
    if (calls[i].sprite == "spr_tut") tap_at = static_cast<int>(i);
  }
  ASSERT_GE(hint_at, 0) << "no hint at " << w.ctl().run.distance << " m";
  ASSERT_GE(tap_at, 0) << "no standing hint";
  // Calls are recorded in the order they are drawn, so the larger index lies on top. Equal x and y
  // then put the tap right over the hand.
  EXPECT_GT(tap_at, hint_at) << "the hint is drawn over the standing hint";
  EXPECT_EQ(calls[static_cast<std::size_t>(tap_at)].x, calls[static_cast<std::size_t>(hint_at)].x);
  EXPECT_EQ(calls[static_cast<std::size_t>(tap_at)].y, calls[static_cast<std::size_t>(hint_at)].y);
}

TEST(Hint, WithTheTutorialDoneItSlidesAwayAsTheRunStarts) {
  TempDir dir;
  FrontWorld w(dir.path());
  w.frames(100);
  // Cleared on the title, before the tap, so the run starts with the tutorial already done;
  // compare the first run above, where the flag is still set after the tap.
  w.ctl().run.tut = false;
  const obj_tut* h = w.room().first<obj_tut>();
  ASSERT_NE(h, nullptr);
  const engine::Handle handle = h->handle();
  w.tap();
  // The handle is looked up before every read of h, which may be gone after any frame. The bound
  // of 120 frames turns a hint that never leaves into a failure below, not an endless loop.
  for (int i = 0; i < 120 && w.room().get(handle); ++i) {
    EXPECT_FALSE(h->drawn) << "drawn under 4 m";
    w.frame();
  }
  EXPECT_EQ(w.room().get(handle), nullptr) << "never went";
}

TEST(Hint, GoesWithTheRunnerAndComesBackWithTheNextTitle) {
  TempDir dir;
  FrontWorld w(dir.path());
  w.frames(20);
  w.tap();
  w.frames(30);
  w.kill_runner();
  w.frame();
  EXPECT_EQ(w.room().count<obj_tut>(), 0);
  w.room().restart_room();
  w.frame();
  // Looked up anew, because the count of 0 above shows that the earlier hint is gone.
  const obj_tut* h = w.room().first<obj_tut>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->image, "s_tut");
}

TEST(Hint, LeftInThePickerWithTheTutorialDoneItComesBackWithTheTitle) {
  TempDir dir;
  FrontWorld w(dir.path());
  w.frames(120);
  w.ctl().run.tut = false;
  const auto* b = w.room().first<frontend::btn_charater>();
  ASSERT_NE(b, nullptr);
  w.tap_room(b->x, b->y);
  w.frames(60);
  // The hint has to be gone first, or the count of 1 at the end could be the old object and would
  // not show a return.
  EXPECT_EQ(w.room().count<obj_tut>(), 0);
  const auto* choose = w.room().first<frontend::btn_cha_pick>();
  ASSERT_NE(choose, nullptr);
  w.tap_room(choose->x, choose->y);
  EXPECT_EQ(w.room().count<obj_tut>(), 1);
}

}  // namespace
