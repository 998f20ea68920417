// The payday reminders: their dates and texts, the cancel that keeps the game's other
// notifications, the payday toggle that saves at once, and the countdown shown beside them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "front_fixture.h"
#include "frontend/bubble.h"
#include "frontend/reminders/obj_alarm.h"
#include "frontend/reminders/reminders.h"
#include "frontend/title/btn_charater.h"
#include "runner/obj_cam.h"
#include "runner/save_files.h"
#include "services/fake_services.h"

namespace {

using zh_test::TempDir;

TEST(Reminders, ThePairIsDatedFromThePayTimeAndCancelKeepsOtherNotifications) {
  services::FakeServices f = services::make_fake_services();
  auto& n = f.notifications;
  // Scheduled first, so it stands at index 0 and the pair follows at 1 and 2.
  n.schedule(46000, "Other", "a note of its own", "daily");
  const double pay = 46053.75;
  ASSERT_TRUE(frontend::schedule_reminders(n, pay));
  const auto s = n.scheduled();
  ASSERT_EQ(s.size(), 3u);
  // The expected id is copied from the entry itself, so this comparison leaves the id open and
  // checks the date, title, text and tag.
  EXPECT_EQ(s[1], (services::Notification{s[1].id, pay, "Piggy Bank!",
                                          "You have 24 hours to Claim your Piggy Bank!", "piggybank"}));
  // Dates are in days, so 23.0 / 24.0 is 23 hours: the second reminder comes when one hour of the
  // 24 is left.
  EXPECT_EQ(s[2],
            (services::Notification{s[2].id, pay + 23.0 / 24.0, "Piggy Bank!",
                                    "You have 1 hour left to claim your Piggy Bank! Hurry!", "piggybank"}));
  frontend::cancel_reminders(n);
  ASSERT_EQ(n.scheduled().size(), 1u);
  EXPECT_EQ(n.scheduled()[0].data_tag, "daily");
}

TEST(Reminders, ADamagedPayTimeGivesNoReminder) {
  // Not a number, infinite, negative and far too large: each is refused as a whole, with false
  // returned and neither reminder of the pair scheduled.
  for (const double pay :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -1.0, 1e12}) {
    services::FakeServices f = services::make_fake_services();
    EXPECT_FALSE(frontend::schedule_reminders(f.notifications, pay)) << pay;
    EXPECT_TRUE(f.notifications.scheduled().empty()) << pay;
  }
}

TEST(Reminders, TheCountdownRoundsToMinutesAndShowsTheNextHourAtTheTop) {
  constexpr double kNow = 46053.5;
  constexpr double kHour = 1.0 / 24;
  struct Case {
    double ahead;  // days from now to the pay time
    const char* text;
  };
  // Minutes are rounded before the hour is settled: 58.4 stays 58, but 58.6 becomes 59 and moves
  // on to the next full hour. 59.9 rounds to 60 and ends the same way, so 23 hours and 59.9
  // minutes reads 24H 0M. A pay time already passed is held at zero.
  const Case cases[] = {
      {0, "=0H 0M"},
      {-kHour, "=0H 0M"},  // passed: a piggy bank is ready
      {5 * kHour + 30.4 / 60 * kHour, "=5H 30M"},
      {5 * kHour + 30.6 / 60 * kHour, "=5H 31M"},
      {2 * kHour + 58.4 / 60 * kHour, "=2H 58M"},
      {2 * kHour + 58.6 / 60 * kHour, "=3H 0M"},  // 59 minutes shows the next hour
      {23 * kHour + 59.9 / 60 * kHour, "=24H 0M"},
  };
  for (const Case& c : cases) EXPECT_EQ(frontend::countdown_text(kNow, kNow + c.ahead), c.text) << c.ahead;
}

// The payday toggle, made beside a button as the payday screen makes it after a claim.
class PaydayToggle : public ::testing::Test {
 protected:
  frontend::obj_alarm& make(zh_test::FrontWorld& w) {
    // Lets the title run first, because the toggle is placed from the position of a button that
    // has to exist by then.
    w.frames(60);
    auto* leader = w.room().first<frontend::btn_charater>();
    EXPECT_NE(leader, nullptr);
    auto& t = *w.room().create<frontend::obj_alarm>(0, 0);
    t.beside(*leader);
    return t;
  }
  // Belongs to the fixture and not to a world, so a second world in the same test finds the files
  // that the first one saved.
  TempDir dir;
};

TEST_F(PaydayToggle, AClaimWithRemindersOffCancelsAndSchedulesNothing) {
  {
    zh_test::FrontWorld w(dir.path());
    auto s = w.settings();
    s.set("alarm", 0);
    runner::save::store(w.host().saves, dir.path() / "settingdata.dat", s);
    // Forces the stored setting out to the file before this world ends and the next one loads it.
    ASSERT_TRUE(w.host().saves.flush());
  }
  zh_test::FrontWorld w(dir.path());
  // An older reminder is put in place to show that a claim with the switch off still clears what
  // was scheduled, and does not merely skip the new pair.
  w.fakes().notifications.schedule(w.cam()->pay_time, "Piggy Bank!", "an old one", "piggybank");
  frontend::obj_alarm& t = make(w);
  w.frame();
  EXPECT_EQ(t.alarm_set, 0);
  EXPECT_EQ(t.image_index, 0);
  EXPECT_TRUE(w.fakes().notifications.scheduled().empty());
}

TEST_F(PaydayToggle, OffAndOnAgainLeavesOnePairForTheSamePayTimeAndSavesAtOnce) {
  zh_test::FrontWorld w(dir.path());
  frontend::obj_alarm& t = make(w);
  w.frame();
  const double pay = w.cam()->pay_time;
  auto& n = w.fakes().notifications;
  ASSERT_EQ(n.scheduled().size(), 2u);
  EXPECT_EQ(t.x, w.room().first<frontend::btn_charater>()->x + 106);

  // Drops any haptics from the frames before, so the single 2 checked next belongs to this tap.
  w.take_haptics();
  w.tap_room(t.x, t.y);
  EXPECT_EQ(w.take_haptics(), std::vector<int>{2});
  EXPECT_EQ(w.settings().number_or("alarm", -1), 0);
  EXPECT_TRUE(n.scheduled().empty());
  w.tap_room(t.x, t.y);
  w.frame();
  EXPECT_EQ(w.settings().number_or("alarm", -1), 1);
  const auto s = n.scheduled();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].date, pay);
  EXPECT_NEAR(s[1].date, pay + 23.0 / 24.0, 1e-9);
}

}  // namespace
