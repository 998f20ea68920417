/*
 * Appends posts to lists in memory, repeats and lower values included.
 */
#include "services/achievements/fake_achievements.h"

namespace services {

void FakeAchievements::do_login() {
  // Failed attempts count too, and leave an existing sign-in in place.
  ++logins_;
  if (login_succeeds_) logged_in_ = true;
}

void FakeAchievements::do_post_score(std::string_view board_id, double value) {
  scores_.push_back(Post{std::string(board_id), value});
}

void FakeAchievements::do_post_achievement(std::string_view id, double percent) {
  achievements_.push_back(Post{std::string(id), percent});
}

}  // namespace services
