/*
 * Keeps the sign-in flag and the best values in one map, loaded at construction and saved after
 * each change. The base class logs a request before calling the do_ method here. Posts need a
 * signed-in player and then go through keep_best, which decides whether a value is stored.
 */
#include "services/achievements/desktop_achievements.h"

#include <cmath>
#include <string>
#include <utility>

#include "services/stand_in_file.h"

namespace services {
namespace {

constexpr std::string_view kLoggedInKey = "logged_in";
// The prefixes keep a board and an achievement with the same id apart: "100M" becomes "score:100M"
// or "achievement:100M".
constexpr std::string_view kScorePrefix = "score:";
constexpr std::string_view kAchievementPrefix = "achievement:";

std::string key_of(std::string_view prefix, std::string_view id) {
  std::string key(prefix);
  key += id;
  return key;
}

}  // namespace

// path_ must stay declared before state_, which is loaded from it.
DesktopAchievements::DesktopAchievements(CallLog& calls, std::filesystem::path workdir)
    : Achievements(calls), path_(std::move(workdir) / kFileName), state_(load_stand_in(path_)) {}

bool DesktopAchievements::logged_in() const {
  return state_.number_or(kLoggedInKey, 0) == 1;
}

std::optional<double> DesktopAchievements::best_score(std::string_view board_id) const {
  return state_.number(key_of(kScorePrefix, board_id));
}

std::optional<double> DesktopAchievements::best_percent(std::string_view id) const {
  return state_.number(key_of(kAchievementPrefix, id));
}

void DesktopAchievements::do_login() {
  if (logged_in()) return;
  state_.set(kLoggedInKey, 1);
  save_stand_in(path_, state_);
}

void DesktopAchievements::do_post_score(std::string_view board_id, double value) {
  // Like the real service, a post without a signed-in player goes nowhere.
  if (!logged_in()) return;
  keep_best(key_of(kScorePrefix, board_id), value);
}

void DesktopAchievements::do_post_achievement(std::string_view id, double percent) {
  if (!logged_in()) return;
  keep_best(key_of(kAchievementPrefix, id), percent);
}

void DesktopAchievements::keep_best(const std::string& key, double value) {
  // A NaN would pass the comparison below and replace the best; a stored infinity could never be
  // beaten.
  if (!std::isfinite(value)) return;
  auto best = state_.number(key);
  if (best && *best >= value) return;
  state_.set(key, value);
  save_stand_in(path_, state_);
}

}  // namespace services
