/*
 * Checks the timing of the desktop video: show starts a run of three seconds, update counts it
 * down by the time passed, and at the end one answer waits for take_answers. The service has to be
 * set up with init before a show can start. The fake lets a test script the answer, leave it out,
 * or queue one directly.
 */
#include <gtest/gtest.h>

#include "services/video/desktop_video.h"
#include "services/video/fake_video.h"

namespace services {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kFramesOfShow = 180;  // three seconds at 60 frames per second

class DesktopVideoTest : public ::testing::Test {
 protected:
  // Makes the service available for each test of the fixture; without init a show does nothing.
  DesktopVideoTest() { video.init("app", "", "zone"); }
  void run_frames(int n) {
    // Goes frame by frame, so rounding from many small steps is part of what is tested.
    for (int i = 0; i < n; ++i) video.update(kFrameSeconds);
  }

  CallLog calls;
  DesktopVideo video{calls};
};

TEST_F(DesktopVideoTest, AnswersOnceAfterThreeSecondsAndNotBefore) {
  ASSERT_TRUE(video.available());
  video.show("zone");
  EXPECT_TRUE(video.showing());
  EXPECT_DOUBLE_EQ(video.seconds_left(), 3.0);

  // 179 frames are about 2.98 seconds, just short of the end. The next single frame must finish
  // the show despite any rounding built up on the way.
  run_frames(kFramesOfShow - 1);
  EXPECT_TRUE(video.showing());
  EXPECT_TRUE(video.take_answers().empty());

  run_frames(1);
  EXPECT_FALSE(video.showing());
  const auto answers = video.take_answers();
  ASSERT_EQ(answers.size(), 1u);
  // The answer is a map that names its id, the currency and the amount, here 20 coins.
  EXPECT_EQ(answers[0].number("id"), 101);
  EXPECT_EQ(answers[0].text("currname"), "coins");
  EXPECT_EQ(answers[0].number("curramount"), 20);

  // Another three seconds without a new show must not repeat the answer.
  run_frames(kFramesOfShow);
  EXPECT_TRUE(video.take_answers().empty());
}

TEST_F(DesktopVideoTest, AShowAskedForWhileOneRunsGivesNoSecondAnswer) {
  video.show("zone");
  run_frames(kFramesOfShow / 2);
  // Asked for at frame 90 of 180. The 180 frames that follow would be time enough for a video of
  // its own, yet a single answer may come out.
  video.show("zone");
  run_frames(kFramesOfShow);
  EXPECT_EQ(video.take_answers().size(), 1u);
}

TEST_F(DesktopVideoTest, EachShowAnswersOnce) {
  for (int show = 0; show < 2; ++show) {
    video.show("zone");
    run_frames(kFramesOfShow);
  }
  // Answers not taken between shows pile up, so both are still there.
  EXPECT_EQ(video.take_answers().size(), 2u);
}

TEST(DesktopVideo, NothingShowsBeforeTheServiceIsSetUp) {
  CallLog calls;
  DesktopVideo video{calls};
  EXPECT_FALSE(video.available());
  video.show("zone");
  EXPECT_FALSE(video.showing());
  // Ten seconds are well past the length of a show, so a hidden run would have answered by now.
  video.update(10);
  EXPECT_TRUE(video.take_answers().empty());
}

TEST(DesktopVideo, InitAndShowAreLogged) {
  CallLog calls;
  DesktopVideo video{calls};
  video.init("app", "", "zone");
  video.show("zone");
  EXPECT_EQ(to_json(calls.take()), R"([["video_init","app","","zone"],["video_show","zone"]])");
}

TEST(FakeVideo, ScriptedUnavailableShowsNothing) {
  CallLog calls;
  FakeVideo video{calls};
  video.set_available(false);
  video.show("zone");
  video.update(kFrameSeconds);
  // A show refused as unavailable is not added to shows() either.
  EXPECT_TRUE(video.shows().empty());
  EXPECT_TRUE(video.take_answers().empty());
}

TEST(FakeVideo, AVideoClosedEarlyAnswersNothingWhileQueuedAnswersArrive) {
  CallLog calls;
  FakeVideo video{calls};
  // No completion answer means the video ends without a reward.
  video.set_completion_answer(std::nullopt);
  video.show("zone");
  // One frame is enough to end the fake's video, unlike the three seconds of the desktop one.
  video.update(kFrameSeconds);
  EXPECT_FALSE(video.showing());
  EXPECT_TRUE(video.take_answers().empty());

  engine::ds::Map odd;
  odd.set("id", 7);
  // Needs no running show, and the map must come out exactly as it was put in.
  video.queue_answer(odd);
  const auto answers = video.take_answers();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], odd);
}

}  // namespace
}  // namespace services
