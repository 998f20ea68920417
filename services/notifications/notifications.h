#pragma once
// Local notifications of the operating system: the game schedules a reminder at a date
// with a title, a text and a data tag, looks through the ones it has scheduled, and cancels
// them one by one.

#include <string>
#include <string_view>
#include <vector>

#include "services/call_log.h"

namespace services {

struct Notification {
  int id = 0;
  // A date value: days since 1899-12-30 00:00 UTC.
  double date = 0;
  std::string title;
  std::string text;
  std::string data_tag;

  bool operator==(const Notification&) const = default;
};

class Notifications {
 public:
  explicit Notifications(CallLog& calls) : calls_(calls) {}
  virtual ~Notifications() = default;
  Notifications(const Notifications&) = delete;
  Notifications& operator=(const Notifications&) = delete;

  // Schedules a notification and returns its id, which no other notification of the game
  // has. A date already past is kept like any other; the system decides what to do.
  int schedule(double date_value, std::string_view title, std::string_view text, std::string_view data_tag) {
    calls_.record("notification_schedule", date_value, std::string(title), std::string(text),
                  std::string(data_tag));
    return do_schedule(date_value, title, text, data_tag);
  }
  // Cancels the notification `id`; an id that is not scheduled changes nothing.
  void cancel(int id) {
    calls_.record("notification_cancel", id);
    do_cancel(id);
  }
  // The game's scheduled notifications, in the order they were scheduled.
  virtual std::vector<Notification> scheduled() const = 0;

 private:
  virtual int do_schedule(double date_value, std::string_view title, std::string_view text,
                          std::string_view data_tag) = 0;
  virtual void do_cancel(int id) = 0;

  CallLog& calls_;
};

// The scheduled notifications themselves, shared by the back ends that keep them.
class NotificationBook {
 public:
  int add(double date_value, std::string_view title, std::string_view text, std::string_view data_tag);
  // True when `id` was there.
  bool remove(int id);
  const std::vector<Notification>& all() const { return items_; }
  int next_id() const { return next_id_; }

  // Restores a book from its parts; ids at or above `next_id` are never handed out again.
  void restore(std::vector<Notification> items, int next_id);

 private:
  std::vector<Notification> items_;
  int next_id_ = 1;
};

}  // namespace services
