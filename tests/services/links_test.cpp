/*
 * Checks which addresses count as web addresses, and that opening a link hands such an address to
 * an outside program as one argument. The fixture replaces the real launcher with one that stores
 * each argv in launches, so its tests can compare what was launched, what opened() returns and
 * what the CallLog holds. The remaining desktop tests start real programs through spawn_detached,
 * or look for an opener on a replaced PATH. The fake is held to the same address rule as the
 * desktop version.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "services/links/desktop_links.h"
#include "services/links/fake_links.h"
#include "tests/services/temp_dir.h"

namespace services {
namespace {

TEST(IsWebUrl, OnlyPlainWebAddressesPass) {
  struct Case {
    const char* url;
    bool web;
  };
  // The scheme is matched without regard to case and a host must follow the two slashes. A blank,
  // tab or line break refuses the address, even when it stands at the front.
  const Case cases[] = {
      {"https://example.com/zorbel-hop/privacy", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/?q=1#top", true},
      {"https://example.com/a;b&c$(d)", true},  // shell signs are harmless without a shell
      {"", false},
      {"example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nrm", false},
      {"https://example.com/\t", false},
      {"-https://example.com", false},
      {" https://example.com", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_web_url(c.url), c.web) << c.url;
}

class DesktopLinksTest : public ::testing::Test {
 protected:
  // The lambda captures this, so a DesktopLinks holding it must not outlive the fixture. It
  // returns true, which counts as a started program, and leaves the reason string untouched.
  Launcher recording_launcher() {
    return [this](const std::vector<std::string>& argv, std::string&) {
      launches.push_back(argv);
      return true;
    };
  }

  CallLog calls;
  std::vector<std::vector<std::string>> launches;
};

TEST_F(DesktopLinksTest, WithAWindowTheOpenerGetsTheAddressAsOneArgument) {
  DesktopLinks links{calls, false, recording_launcher()};
  const std::string url = "https://example.com/a b";  // refused: a blank
  // Has a semicolon, a command substitution and both kinds of quote but no blank, so it passes the
  // address check and must arrive in argv unchanged.
  const std::string odd = "https://example.com/x;$(reboot)'\"";
  EXPECT_FALSE(links.open(url));
  EXPECT_TRUE(links.open(odd));
  // Stops the test before launches[0] would read an empty vector. A count of one also proves that
  // the refused address launched nothing.
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0], (std::vector<std::string>{DesktopLinks::opener_program(), odd}));
  EXPECT_EQ(links.opened(), std::vector<std::string>{odd});
}

TEST_F(DesktopLinksTest, NonWebAddressesNeverReachTheOpenerButAreLogged) {
  DesktopLinks links{calls, false, recording_launcher()};
  EXPECT_FALSE(links.open("file:///etc/passwd"));
  EXPECT_FALSE(links.open("--help"));
  EXPECT_TRUE(launches.empty());
  EXPECT_TRUE(links.opened().empty());
  // A refused address is logged too, so an open_url entry means that an open was asked for, not
  // that it took place.
  EXPECT_EQ(to_json(calls.take()), R"([["open_url","file:///etc/passwd"],["open_url","--help"]])");
}

TEST_F(DesktopLinksTest, AHeadlessRunOnlyRecords) {
  DesktopLinks links{calls, true, recording_launcher()};
  // Headless, the open still counts as a success and lands in opened(), though no launcher ran.
  EXPECT_TRUE(links.open("https://example.com/zorbel-hop/support"));
  EXPECT_TRUE(launches.empty());
  EXPECT_EQ(links.opened(), std::vector<std::string>{"https://example.com/zorbel-hop/support"});
}

// The real launcher hands its arguments to the program untouched: a shell would have run
// the "touch" after the semicolon and split the name at the blank.
TEST(SpawnDetached, RunsTheProgramWithoutAShell) {
  services_test::TempDir dir;
  const auto made = dir.path() / "a b; touch c";
  std::string why;
  // A true result means the program was started, not that it has finished, so the file may not
  // exist yet.
  ASSERT_TRUE(spawn_detached({"touch", made.string()}, why)) << why;
  // The program runs detached; wait for it, giving up after a generous while.
  for (int i = 0; i < 500 && !std::filesystem::exists(made); ++i) {
    // 500 rounds of 10 ms give the program at least five seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(std::filesystem::exists(made));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "c"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "a"));
}

// A program that cannot be run is a failure the caller hears of, with the reason.
TEST(SpawnDetached, WhatCannotRunIsAFailureWithItsReason) {
  services_test::TempDir dir;
  const auto not_executable = dir.path() / "opener";
  // The temporary stream closes at the end of this statement. The file gets no execute permission,
  // which is what makes starting it fail below.
  std::ofstream(not_executable) << "#!/bin/sh\n";
  struct Case {
    std::vector<std::string> argv;
    std::string reason;
  };
  // An empty argv and an empty program name get the same reason. "No such file" is expected both
  // for a bare name looked up on the PATH and for a full path.
  const std::vector<Case> cases = {
      {{}, "no program"},
      {{""}, "no program"},
      {{"zh-no-such-opener-anywhere", "https://example.com"}, "No such file"},
      {{(dir.path() / "missing").string()}, "No such file"},
      {{not_executable.string()}, "Permission denied"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(spawn_detached(c.argv, why)) << c.reason;
    // Searches within the message instead of comparing it whole, so other words may surround the
    // reason.
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
}

// Without an opener program on the PATH a link is not opened, and the player's log says so.
TEST(DesktopLinksOpener, AMissingOpenerFailsTheOpenAndIsLogged) {
  const char* old_path = std::getenv("PATH");
  // Copied at once, because setenv may invalidate the text getenv points to. Afterwards old_path
  // only tells whether PATH was set at all.
  const std::string saved = old_path ? old_path : "";
  services_test::TempDir empty;
  ::setenv("PATH", empty.path().c_str(), 1);
  CallLog calls;
  // No launcher is passed here, so the default one has to look for the opener on the emptied PATH.
  DesktopLinks links{calls, false};
  ::testing::internal::CaptureStderr();
  // The result is only stored for now; the checks wait until stderr is released and PATH is back,
  // so later tests find the old environment.
  const bool opened = links.open("https://example.com/zorbel-hop/support");
  const std::string said = ::testing::internal::GetCapturedStderr();
  if (old_path) {
    ::setenv("PATH", saved.c_str(), 1);
  } else {
    ::unsetenv("PATH");
  }
  EXPECT_FALSE(opened);
  EXPECT_NE(said.find("https://example.com/zorbel-hop/support"), std::string::npos) << said;
  EXPECT_NE(said.find(DesktopLinks::opener_program()), std::string::npos) << said;
}

TEST(FakeLinks, RecordsTheWebAddressesOnly) {
  CallLog calls;
  FakeLinks links{calls};
  EXPECT_TRUE(links.open("https://example.com/zorbel-hop/store/ios"));
  // A well-formed address of another scheme is refused and stays out of opened().
  EXPECT_FALSE(links.open("mailto:someone@example.com"));
  EXPECT_EQ(links.opened(), std::vector<std::string>{"https://example.com/zorbel-hop/store/ios"});
}

}  // namespace
}  // namespace services
