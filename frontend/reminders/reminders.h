#pragma once
// The two payday reminders: local notifications that tell the player the piggy bank is
// ready, one at the pay time and one an hour before its claim window closes. They carry the
// data tag "piggybank", so cancelling them leaves every other notification of the game alone.

#include <string>
#include <string_view>

#include "services/notifications/notifications.h"

namespace runner {
class obj_cam;
}

namespace frontend {

inline constexpr std::string_view kReminderTitle = "Piggy Bank!";
inline constexpr std::string_view kReminderTag = "piggybank";
inline constexpr std::string_view kFirstReminderText = "You have 24 hours to Claim your Piggy Bank!";
inline constexpr std::string_view kSecondReminderText =
    "You have 1 hour left to claim your Piggy Bank! Hurry!";
// The second reminder comes this long after the pay time (days).
inline constexpr double kSecondReminderAfter = 23.0 / 24.0;

// Whether `pay_time` is a date the game can remind of: a finite day count from the
// calendar's start to the end of the year 9999.
bool reminder_date_ok(double pay_time);

// Schedules the pair for `pay_time`, whatever the time now; nothing scheduled before is
// looked at. A damaged pay time schedules nothing and says so on standard error. True when
// the pair was scheduled.
bool schedule_reminders(services::Notifications& notifications, double pay_time);

// Cancels every scheduled notification tagged "piggybank"; the others stay.
void cancel_reminders(services::Notifications& notifications);

// Makes the reminders follow an alarm switch: scheduled from the carrier's pay time when it
// is on (none without a carrier), cancelled when it is off.
void follow_alarm(services::Notifications& notifications, bool on, const runner::obj_cam* carrier);

// The countdown to the next piggy bank, "=" + hours + "H " + minutes + "M" ("=" is the
// clock glyph of the small fonts); 0 hours 0 minutes once the pay time has passed. Both are
// date values (days).
std::string countdown_text(double now, double pay_time);

}  // namespace frontend
