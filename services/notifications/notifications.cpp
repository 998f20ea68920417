/*
 * Holds the list of notifications and the counter that numbers them; removing an item never turns
 * the counter back, so ids are not reused.
 */
#include "services/notifications/notifications.h"

#include <algorithm>

namespace services {

int NotificationBook::add(double date_value, std::string_view title, std::string_view text,
                          std::string_view data_tag) {
  const int id = next_id_++;
  items_.push_back(
      Notification{id, date_value, std::string(title), std::string(text), std::string(data_tag)});
  return id;
}

bool NotificationBook::remove(int id) {
  auto it = std::find_if(items_.begin(), items_.end(), [id](const Notification& n) { return n.id == id; });
  if (it == items_.end()) return false;
  // Erasing shifts the later items down and so keeps the scheduling order.
  items_.erase(it);
  return true;
}

void NotificationBook::restore(std::vector<Notification> items, int next_id) {
  items_ = std::move(items);
  // Ids start at 1; restoring ids 1 and 5 with `next_id` 2 makes the next one 6.
  next_id_ = std::max(next_id, 1);
  // Never hand out an id that a restored notification still carries.
  for (const auto& n : items_) next_id_ = std::max(next_id_, n.id + 1);
}

}  // namespace services
