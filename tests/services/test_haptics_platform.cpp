/*
 * Checks the services for haptic effects and for what the game can learn about its device. Effects
 * are collected by play and handed over by take_played. The platform objects answer from values
 * given to the constructor or set later: network, pause, window shape and system type.
 */
#include <gtest/gtest.h>

#include "services/haptics/desktop_haptics.h"
#include "services/haptics/fake_haptics.h"
#include "services/platform/desktop_platform.h"
#include "services/platform/fake_platform.h"

namespace services {
namespace {

TEST(DesktopHaptics, EveryEffectIsKeptUntilTaken) {
  DesktopHaptics haptics;
  haptics.play(2);
  haptics.play(94);
  haptics.play(2);
  // Order and repeats are kept: the second 2 is not merged with the first. The take also empties
  // the list, so the next one starts at 73.
  EXPECT_EQ(haptics.take_played(), (std::vector<int>{2, 94, 2}));
  EXPECT_TRUE(haptics.take_played().empty());
  haptics.play(73);
  EXPECT_EQ(haptics.take_played(), std::vector<int>{73});
}

TEST(FakeHaptics, RemembersTheWholeTestPastATake) {
  FakeHaptics haptics;
  haptics.play(101);
  // Empties the list of played effects, yet 101 must still be in the history below.
  haptics.take_played();
  haptics.play(2);
  EXPECT_EQ(haptics.history(), (std::vector<int>{101, 2}));
}

TEST(DesktopPlatform, TheNetworkIsUnreachableUnlessTheStandInsAreOnline) {
  CallLog calls;
  // The second constructor argument is the starting network state; set_online can change it
  // afterwards.
  EXPECT_FALSE(DesktopPlatform(calls, false).reachable());
  EXPECT_TRUE(DesktopPlatform(calls, true).reachable());
  DesktopPlatform platform{calls, false};
  platform.set_online(true);
  EXPECT_TRUE(platform.reachable());
}

TEST(DesktopPlatform, IsTheDesktopGroupAndNeverPausedByItself) {
  CallLog calls;
  DesktopPlatform platform{calls, false};
  EXPECT_EQ(platform.os_group(), kOsDesktop);
  // The pause state starts as false and changes through set_paused.
  EXPECT_FALSE(platform.paused());
  platform.set_paused(true);
  EXPECT_TRUE(platform.paused());
}

TEST(DesktopPlatform, TheWindowIsPortraitWhileTallerThanWide) {
  CallLog calls;
  DesktopPlatform platform{calls, false};
  EXPECT_EQ(platform.orientation(), Orientation::portrait);  // the default 540 x 960
  platform.set_display_size(960, 540);
  EXPECT_EQ(platform.orientation(), Orientation::landscape);
  platform.set_display_size(600, 600);
  // A square window counts as landscape, since 600 is not greater than 600.
  EXPECT_EQ(platform.orientation(), Orientation::landscape);
}

TEST(DesktopPlatform, TheOrientationLockIsRememberedAndLogged) {
  CallLog calls;
  DesktopPlatform platform{calls, false};
  platform.set_orientation_lock(true);
  EXPECT_TRUE(platform.orientation_locked());
  platform.set_orientation_lock(false);
  EXPECT_FALSE(platform.orientation_locked());
  // Both calls leave an entry, with the lock state written as 1 or 0.
  EXPECT_EQ(to_json(calls.take()), R"([["orientation_lock",1],["orientation_lock",0]])");
}

TEST(OsGroup, EachPlatformTypeFallsInItsGroup) {
  // Plain numbers are compared here instead of the kOs names, so renumbering the groups fails this
  // test. The three desktop systems share group 0.
  EXPECT_EQ(os_group(OsType::windows), 0);
  EXPECT_EQ(os_group(OsType::macos), 0);
  EXPECT_EQ(os_group(OsType::linux_desktop), 0);
  EXPECT_EQ(os_group(OsType::android), 1);
  EXPECT_EQ(os_group(OsType::ios), 2);
}

TEST(FakePlatform, AnswersAsScripted) {
  CallLog calls;
  FakePlatform platform{calls};
  // A new fake is unreachable until the test says otherwise.
  EXPECT_FALSE(platform.reachable());
  platform.set_reachable(true);
  platform.set_os_type(OsType::android);
  platform.set_orientation(Orientation::landscape_flipped);
  EXPECT_TRUE(platform.reachable());
  EXPECT_EQ(platform.os_group(), kOsAndroid);
  // Landscape turned upside down is still not portrait.
  EXPECT_FALSE(is_portrait(platform.orientation()));
}

}  // namespace
}  // namespace services
