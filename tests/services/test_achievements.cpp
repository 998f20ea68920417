/*
 * Checks that the desktop achievements keep the sign-in, the best scores and the progress in one
 * file, and that a second object opened on the same folder reads them back. Posts count only while
 * a player is signed in, yet the call log takes them regardless. The fake lists its posts and lets
 * a test decide whether a login succeeds.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "services/achievements/desktop_achievements.h"
#include "services/achievements/fake_achievements.h"
#include "tests/support/temp_dir.h"

namespace services {
namespace {

class DesktopAchievementsTest : public ::testing::Test {
 protected:
  CallLog calls;
  zh_test::TempDir dir;
};

TEST_F(DesktopAchievementsTest, SignInAlwaysSucceedsAndIsRememberedByTheNextLaunch) {
  {
    // The inner block destroys this object before the folder is opened again, so the sign-in must
    // have reached the file by then.
    DesktopAchievements first{calls, dir.path()};
    EXPECT_FALSE(first.logged_in());
    first.login();
    EXPECT_TRUE(first.logged_in());
  }
  DesktopAchievements reopened{calls, dir.path()};
  EXPECT_TRUE(reopened.logged_in());
}

TEST_F(DesktopAchievementsTest, BestScoresAndProgressSurviveAReopen) {
  {
    DesktopAchievements service{calls, dir.path()};
    service.login();
    service.post_score("ZPLB", 150);
    service.post_score("ZPLB", 90);  // a worse run leaves the best
    service.post_achievement("400M", 37.5);
    service.post_achievement("100M", 150);  // past the goal is kept as posted
  }
  DesktopAchievements reopened{calls, dir.path()};
  EXPECT_EQ(reopened.best_score("ZPLB"), 150);
  // 37.5 has an exact binary form, so plain equality holds after the trip through the file.
  EXPECT_EQ(reopened.best_percent("400M"), 37.5);
  EXPECT_EQ(reopened.best_percent("100M"), 150);
  // Nothing was posted under this name, which is told apart from a posted zero.
  EXPECT_EQ(reopened.best_percent("200M"), std::nullopt);
  // The restored sign-in is enough for this post to count; no second login is needed.
  reopened.post_score("ZPLB", 151);
  EXPECT_EQ(reopened.best_score("ZPLB"), 151);
}

TEST_F(DesktopAchievementsTest, PostsWithoutASignedInPlayerGoNowhereButAreLogged) {
  DesktopAchievements service{calls, dir.path()};
  service.post_score("ZPLB", 150);
  EXPECT_EQ(service.best_score("ZPLB"), std::nullopt);
  // The entry is written although the score was dropped, so the log shows requests and not
  // results.
  EXPECT_EQ(to_json(calls.take()), R"([["post_score","ZPLB",150]])");
}

TEST_F(DesktopAchievementsTest, TheScreensAreOnlyLogged) {
  DesktopAchievements service{calls, dir.path()};
  EXPECT_TRUE(service.available());
  service.show_achievements();
  service.show_leaderboard();
  EXPECT_EQ(to_json(calls.take()), R"([["show_achievements"],["show_leaderboard"]])");
}

TEST_F(DesktopAchievementsTest, ADamagedFileIsMovedAsideAndTheServiceStartsAfresh) {
  const auto path = dir.path() / DesktopAchievements::kFileName;
  std::ofstream(path) << "not a stand-in file";
  DesktopAchievements service{calls, dir.path()};
  EXPECT_FALSE(service.logged_in());
  // The unreadable content is kept under a second name, which frees the real name for a new file.
  EXPECT_TRUE(std::filesystem::exists(path.string() + ".bad"));
  service.login();
  // A temporary object reads the folder while service is still alive, so login must have written
  // its state at once and not on destruction.
  EXPECT_TRUE(DesktopAchievements(calls, dir.path()).logged_in());
}

TEST(FakeAchievements, RecordsEveryPostAndFollowsItsScript) {
  CallLog calls;
  FakeAchievements service{calls};
  service.set_login_succeeds(false);
  service.login();
  EXPECT_FALSE(service.logged_in());
  service.set_login_succeeds(true);
  service.login();
  EXPECT_TRUE(service.logged_in());
  // The failed attempt is counted too.
  EXPECT_EQ(service.logins(), 2);

  service.post_score("ZPLB", 150);
  service.post_achievement("200M", 75);
  EXPECT_EQ(service.scores(), (std::vector<FakeAchievements::Post>{{"ZPLB", 150}}));
  EXPECT_EQ(service.achievements(), (std::vector<FakeAchievements::Post>{{"200M", 75}}));
}

}  // namespace
}  // namespace services
