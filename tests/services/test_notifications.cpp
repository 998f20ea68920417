/*
 * Checks that reminders sit in a list which schedule adds to and cancel removes from, and that the
 * desktop version keeps this list on disk for the next start. The id returned by schedule is what
 * cancel takes, so ids must stay distinct even across a reopen. Times count in days, with the time
 * of day as the fraction.
 */
#include <gtest/gtest.h>

#include "services/notifications/desktop_notifications.h"
#include "services/notifications/fake_notifications.h"
#include "tests/support/temp_dir.h"

namespace services {
namespace {

// 2026-01-31 12:00 UTC as a date value.
constexpr double kPayTime = 46053.5;
// Adds 23 hours, one short of a full day: 46053.5 + 23/24 is about 46054.458, which is 11:00 UTC
// on the following day.
constexpr double kDayLater = kPayTime + 23.0 / 24.0;

class DesktopNotificationsTest : public ::testing::Test {
 protected:
  CallLog calls;
  zh_test::TempDir dir;
};

TEST_F(DesktopNotificationsTest, ScheduledRemindersAreListedWithEverythingTheyCarry) {
  DesktopNotifications n{calls, dir.path()};
  const int first = n.schedule(kPayTime, "Piggy Bank!", "first", "piggybank");
  const int second = n.schedule(kDayLater, "Piggy Bank!", "second", "piggybank");
  EXPECT_NE(first, second);
  // Compares whole entries, in the order they were scheduled.
  EXPECT_EQ(n.scheduled(),
            (std::vector<Notification>{{first, kPayTime, "Piggy Bank!", "first", "piggybank"},
                                       {second, kDayLater, "Piggy Bank!", "second", "piggybank"}}));
}

TEST_F(DesktopNotificationsTest, CancelRemovesOnlyTheOneNamed) {
  DesktopNotifications n{calls, dir.path()};
  const int reminder = n.schedule(kPayTime, "Piggy Bank!", "text", "piggybank");
  const int other = n.schedule(kPayTime, "Other", "text", "other");
  n.cancel(reminder);
  // Cancelling an unknown id must leave the list as it is.
  n.cancel(12345);  // not scheduled
  ASSERT_EQ(n.scheduled().size(), 1u);
  EXPECT_EQ(n.scheduled()[0].id, other);
}

TEST_F(DesktopNotificationsTest, TheScheduleSurvivesAReopenAndIdsAreNeverReused) {
  // Both ids live outside the block, because they are needed after the first object is gone.
  int kept = 0;
  int cancelled = 0;
  {
    DesktopNotifications n{calls, dir.path()};
    kept = n.schedule(kPayTime, "Piggy Bank!", "You have 24 hours", "piggybank");
    cancelled = n.schedule(kDayLater, "Piggy Bank!", "1 hour left", "piggybank");
    // Removes the newer of the two ids, so the remaining reminder no longer shows that it was
    // handed out. The reopened object must still not give it to a new reminder.
    n.cancel(cancelled);
  }
  DesktopNotifications reopened{calls, dir.path()};
  EXPECT_EQ(reopened.scheduled(),
            (std::vector<Notification>{{kept, kPayTime, "Piggy Bank!", "You have 24 hours", "piggybank"}}));
  const int fresh = reopened.schedule(kDayLater, "Piggy Bank!", "again", "piggybank");
  EXPECT_NE(fresh, kept);
  EXPECT_NE(fresh, cancelled);
}

TEST_F(DesktopNotificationsTest, ScheduleAndCancelAreLogged) {
  DesktopNotifications n{calls, dir.path()};
  const int id = n.schedule(kPayTime, "Piggy Bank!", "text", "piggybank");
  n.cancel(id);
  // The id is spliced into the expected text, so the test does not depend on its value. The
  // schedule entry itself does not contain the id.
  EXPECT_EQ(to_json(calls.take()),
            R"([["notification_schedule",46053.5,"Piggy Bank!","text","piggybank"],["notification_cancel",)" +
                std::to_string(id) + "]]");
}

TEST(FakeNotifications, KeepsTheScheduleInMemory) {
  CallLog calls;
  FakeNotifications n{calls};
  const int id = n.schedule(kPayTime, "Piggy Bank!", "text", "piggybank");
  ASSERT_EQ(n.scheduled().size(), 1u);
  n.cancel(id);
  EXPECT_TRUE(n.scheduled().empty());
  // The fake remembers cancelled ids separately, after the reminder has left the schedule.
  EXPECT_EQ(n.cancels(), std::vector<int>{id});
}

}  // namespace
}  // namespace services
