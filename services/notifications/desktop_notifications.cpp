/*
 * Keeps the scheduled notifications in a `NotificationBook` and mirrors them in a file of flat
 * keys. The constructor fills the book from the file; after that the book leads, and each schedule
 * or successful cancel writes the whole of it out again.
 */
#include "services/notifications/desktop_notifications.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "services/stand_in_file.h"

namespace services {
namespace {

// The file holds "next_id" and, per notification, "<id>.date", "<id>.title", "<id>.text"
// and "<id>.tag"; the book's order is the order of the ids.
constexpr std::string_view kNextIdKey = "next_id";
constexpr std::string_view kDateField = ".date";
constexpr std::string_view kTitleField = ".title";
constexpr std::string_view kTextField = ".text";
constexpr std::string_view kTagField = ".tag";

std::string field_key(int id, std::string_view field) {
  return std::to_string(id) + std::string(field);
}

// The id a "<id>.date" key names, or 0 when the key is another one.
int id_of_date_key(const std::string& key) {
  if (key.size() <= kDateField.size() || !key.ends_with(kDateField)) return 0;
  const std::string digits = key.substr(0, key.size() - kDateField.size());
  // Nine digits at most, so the value fits an int and `stoi` cannot throw: "12.date" gives 12,
  // "x.date" gives 0.
  if (digits.empty() || digits.size() > 9) return 0;
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return 0;
  }
  return std::stoi(digits);
}

NotificationBook book_from(const engine::ds::Map& map) {
  std::vector<Notification> items;
  for (const auto& [key, value] : map) {
    const int id = id_of_date_key(key);
    const auto date = value.number();
    // Skips keys that are not dates as well as dates that are no finite number; a missing title,
    // text or tag only becomes empty.
    if (id <= 0 || !date || !std::isfinite(*date)) continue;
    items.push_back(Notification{id, *date, map.text(field_key(id, kTitleField)).value_or(""),
                                 map.text(field_key(id, kTextField)).value_or(""),
                                 map.text(field_key(id, kTagField)).value_or("")});
  }
  // Sorted as numbers, so 10 follows 2 whatever order the map yields; ids rise with each schedule,
  // which makes this the scheduling order.
  std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  const double next = map.number_or(kNextIdKey, 1);
  NotificationBook book;
  // The range is tested before the cast, because converting a double that does not fit an int is
  // undefined; NaN fails the test too and gives 1. `restore` then lifts the number past the ids in
  // use.
  book.restore(std::move(items), next >= 1 && next < 1e9 ? static_cast<int>(next) : 1);
  return book;
}

}  // namespace

// `book_` is loaded through `path_`, so `path_` must stay declared before it in the class.
DesktopNotifications::DesktopNotifications(CallLog& calls, std::filesystem::path workdir)
    : Notifications(calls), path_(std::move(workdir) / kFileName), book_(book_from(load_stand_in(path_))) {}

int DesktopNotifications::do_schedule(double date_value, std::string_view title, std::string_view text,
                                      std::string_view data_tag) {
  const int id = book_.add(date_value, title, text, data_tag);
  save();
  return id;
}

void DesktopNotifications::do_cancel(int id) {
  // An unknown id leaves the book as it was, so nothing is written.
  if (book_.remove(id)) save();
}

void DesktopNotifications::save() const {
  engine::ds::Map map;
  // Stored as well as the items, so a cancelled id is not reused after a restart: with 1 and 2
  // scheduled and 2 cancelled, the file still says 3.
  map.set(kNextIdKey, book_.next_id());
  for (const auto& n : book_.all()) {
    map.set(field_key(n.id, kDateField), n.date);
    map.set(field_key(n.id, kTitleField), n.title);
    map.set(field_key(n.id, kTextField), n.text);
    map.set(field_key(n.id, kTagField), n.data_tag);
  }
  save_stand_in(path_, map);
}

}  // namespace services
