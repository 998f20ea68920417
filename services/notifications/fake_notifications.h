#pragma once
// Local notifications for tests, kept in memory.

#include "services/notifications/notifications.h"

namespace services {

class FakeNotifications final : public Notifications {
 public:
  using Notifications::Notifications;

  std::vector<Notification> scheduled() const override { return book_.all(); }

  // Inspection: every cancel asked for, including ids that were not scheduled.
  const std::vector<int>& cancels() const { return cancels_; }

 private:
  int do_schedule(double date_value, std::string_view title, std::string_view text,
                  std::string_view data_tag) override {
    return book_.add(date_value, title, text, data_tag);
  }
  void do_cancel(int id) override {
    cancels_.push_back(id);
    book_.remove(id);
  }

  NotificationBook book_;
  std::vector<int> cancels_;
};

}  // namespace services
