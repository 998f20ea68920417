/*
 * Schedules and cancels the tagged pair of payday notifications and formats the countdown to the
 * pay time. follow_alarm chooses between the first two from the alarm switch. Times are day
 * counts, so an hour is 1/24.
 */
#include "frontend/reminders/reminders.h"

#include <cmath>
#include <iostream>

#include "runner/fonts.h"
#include "runner/obj_cam.h"
#include "runner/save_files.h"

namespace frontend {

namespace {
constexpr double kHoursPerDay = 24;
constexpr double kMinutesPerHour = 60;
// A countdown that would show 59 or 60 minutes shows the next whole hour instead.
constexpr double kLastShownMinute = 58;
}  // namespace

bool reminder_date_ok(double pay_time) {
  return std::isfinite(pay_time) && pay_time >= 0 && pay_time <= runner::save::kLastDate;
}

bool schedule_reminders(services::Notifications& notifications, double pay_time) {
  if (!reminder_date_ok(pay_time)) {
    std::cerr << "zorbel_hop: no payday reminder scheduled, the pay time " << pay_time << " is not a date\n";
    return false;
  }
  notifications.schedule(pay_time, kReminderTitle, kFirstReminderText, kReminderTag);
  // For a pay time of 100.5 this one falls at about 101.458, which is 23 hours later.
  notifications.schedule(pay_time + kSecondReminderAfter, kReminderTitle, kSecondReminderText, kReminderTag);
  return true;
}

void cancel_reminders(services::Notifications& notifications) {
  for (const services::Notification& n : notifications.scheduled()) {
    if (n.data_tag == kReminderTag) notifications.cancel(n.id);
  }
}

std::string countdown_text(double now, double pay_time) {
  long long hours = 0;
  long long minutes = 0;
  if (pay_time >= now && std::isfinite(pay_time) && std::isfinite(now)) {
    const double h = (pay_time - now) * kHoursPerDay;
    hours = static_cast<long long>(std::floor(h));
    minutes = std::llround((h - std::floor(h)) * kMinutesPerHour);
    // A gap of 1.5 hours gives 1H 30M. At 1.99 hours the minutes round to 59, so the text becomes
    // 2H 0M; 58 minutes still show as they are.
    if (minutes > kLastShownMinute) {
      ++hours;
      minutes = 0;
    }
  }
  return std::string(runner::kClockGlyph) + std::to_string(hours) + "H " + std::to_string(minutes) + "M";
}

// Switching on without a carrier leaves whatever is already scheduled untouched.
void follow_alarm(services::Notifications& notifications, bool on, const runner::obj_cam* carrier) {
  if (!on) {
    cancel_reminders(notifications);
  } else if (carrier) {
    schedule_reminders(notifications, carrier->pay_time);
  }
}

}  // namespace frontend
