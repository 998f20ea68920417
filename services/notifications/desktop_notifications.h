#pragma once
// On the desktop nothing rings: the scheduled notifications are kept in a file beside the
// save files, with their dates, titles, texts and tags, so scheduling and cancelling can be
// seen there and survive a restart of the game.

#include <filesystem>

#include "services/notifications/notifications.h"

namespace services {

class DesktopNotifications final : public Notifications {
 public:
  static constexpr const char* kFileName = "notifications.dat";

  // Reads the file in `workdir`, if there is one.
  DesktopNotifications(CallLog& calls, std::filesystem::path workdir);

  std::vector<Notification> scheduled() const override { return book_.all(); }

 private:
  int do_schedule(double date_value, std::string_view title, std::string_view text,
                  std::string_view data_tag) override;
  void do_cancel(int id) override;
  void save() const;

  std::filesystem::path path_;
  NotificationBook book_;
};

}  // namespace services
