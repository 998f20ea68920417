/*
 * Checks that the fake and the desktop bundle are wired up correctly. A service can be reached
 * through the shared Services interface or through a typed object of the bundle, and both must
 * lead to the same instance. The build settings are checked as well, for identifiers that differ
 * by platform and for addresses that can be opened.
 */
#include "services/desktop_services.h"
#include "services/fake_services.h"

#include <gtest/gtest.h>

#include "services/build_settings.h"
#include "tests/support/temp_dir.h"

namespace services {
namespace {

TEST(Services, EveryServiceOfABundleWritesToItsOneLog) {
  auto fakes = make_fake_services();
  Services& s = fakes.services;
  s.achievements->post_score("ZPLB", 150);
  s.video->show("zone");
  s.links->open("https://example.com/");
  s.haptics->play(2);
  // Four calls give three entries, because a haptic effect is not logged; it shows up in
  // take_played instead.
  EXPECT_EQ(to_json(s.calls->take()),
            R"([["post_score","ZPLB",150],["video_show","zone"],["open_url","https://example.com/"]])");
  EXPECT_EQ(fakes.video.shows(), std::vector<std::string>{"zone"});
  EXPECT_EQ(fakes.haptics.take_played(), std::vector<int>{2});
}

TEST(Services, TheDesktopBundleIsOfflineAndHeadlessAsAsked) {
  zh_test::TempDir dir;
  // The flags after the folder are online, then headless.
  auto offline = make_desktop_services(dir.path(), false, true);
  EXPECT_FALSE(offline.services.platform->reachable());
  // Headless, the link is recorded without starting a program, so the test opens nothing on the
  // machine it runs on.
  EXPECT_TRUE(offline.services.links->open("https://example.com/"));
  EXPECT_EQ(offline.links.opened().size(), 1u);
  auto online = make_desktop_services(dir.path(), true, true);
  EXPECT_TRUE(online.platform.reachable());
}

TEST(Services, ABundleCanBeMovedWithItsTypedViews) {
  auto fakes = make_fake_services();
  FakeServices moved = std::move(fakes);
  // Set through the typed object and read through the interface: after the move the interface must
  // reach the moved video, not the one left behind.
  moved.video.set_available(false);
  EXPECT_FALSE(moved.services.video->available());
}

TEST(BuildSettings, AndroidUsesItsOwnIdentifiersAndEveryAddressIsAWebAddress) {
  EXPECT_EQ(build_settings::leaderboard_id(kOsIos), "ZPLB");
  EXPECT_EQ(build_settings::leaderboard_id(kOsDesktop), "ZPLB");
  EXPECT_NE(build_settings::leaderboard_id(kOsAndroid), "ZPLB");
  for (const char* name : {"100M", "200M", "300M", "400M", "Char10", "Char20", "Char30"}) {
    // On the desktop the name itself is the identifier, while Android needs a different one for
    // each name.
    EXPECT_EQ(build_settings::achievement_id(name, kOsDesktop), name);
    EXPECT_NE(build_settings::achievement_id(name, kOsAndroid), name);
  }
  EXPECT_NE(build_settings::video_ids(kOsIos).app_id, build_settings::video_ids(kOsAndroid).app_id);
  // These pages must pass the same check that links.open applies, or opening them would be
  // refused.
  for (auto url :
       {build_settings::store_page(kOsAndroid), build_settings::store_page(kOsIos),
        build_settings::kPrivacyPolicyPage, build_settings::kSupportPage, build_settings::kFirstDeveloperPage,
        build_settings::kSecondDeveloperPage, build_settings::kHomePage}) {
    EXPECT_TRUE(is_web_url(url)) << url;
  }
}

}  // namespace
}  // namespace services
