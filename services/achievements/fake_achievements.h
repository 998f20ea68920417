#pragma once
// An achievements service for tests: the sign-in state, the outcome of a sign-in and the
// availability are set by the test; every post and screen is kept in order.

#include <string>
#include <vector>

#include "services/achievements/achievements.h"

namespace services {

class FakeAchievements final : public Achievements {
 public:
  struct Post {
    std::string id;
    double value = 0;

    bool operator==(const Post&) const = default;
  };

  using Achievements::Achievements;

  bool logged_in() const override { return logged_in_; }
  bool available() const override { return available_; }

  // Scripting. Starts signed out and available; a sign-in succeeds.
  void set_logged_in(bool logged_in) { logged_in_ = logged_in; }
  void set_available(bool available) { available_ = available; }
  void set_login_succeeds(bool succeeds) { login_succeeds_ = succeeds; }

  // Inspection: every post, whatever the sign-in state.
  const std::vector<Post>& scores() const { return scores_; }
  const std::vector<Post>& achievements() const { return achievements_; }
  int logins() const { return logins_; }
  int achievement_screens() const { return achievement_screens_; }
  int leaderboard_screens() const { return leaderboard_screens_; }

 private:
  void do_login() override;
  void do_post_score(std::string_view board_id, double value) override;
  void do_post_achievement(std::string_view id, double percent) override;
  void do_show_achievements() override { ++achievement_screens_; }
  void do_show_leaderboard() override { ++leaderboard_screens_; }

  bool logged_in_ = false;
  bool available_ = true;
  bool login_succeeds_ = true;
  std::vector<Post> scores_;
  std::vector<Post> achievements_;
  int logins_ = 0;
  int achievement_screens_ = 0;
  int leaderboard_screens_ = 0;
};

}  // namespace services
