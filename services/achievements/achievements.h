#pragma once
// The achievements and leaderboard service of the platform: a player signs in, scores go
// to leaderboards, achievements get their progress in percent, and the platform's own
// screens show them.

#include <string>
#include <string_view>

#include "services/call_log.h"

namespace services {

class Achievements {
 public:
  explicit Achievements(CallLog& calls) : calls_(calls) {}
  virtual ~Achievements() = default;
  Achievements(const Achievements&) = delete;
  Achievements& operator=(const Achievements&) = delete;

  // Whether a player is signed in.
  virtual bool logged_in() const = 0;
  // Whether the service can take posts and show its screens now.
  virtual bool available() const = 0;

  // Starts a sign-in; its outcome shows in logged_in().
  void login() {
    calls_.record("login");
    do_login();
  }
  // Posts `value` to the leaderboard `board_id`; the board keeps the player's best.
  void post_score(std::string_view board_id, double value) {
    calls_.record("post_score", std::string(board_id), value);
    do_post_score(board_id, value);
  }
  // Posts the progress of achievement `id` in percent; the service keeps the best.
  void post_achievement(std::string_view id, double percent) {
    calls_.record("post_achievement", std::string(id), percent);
    do_post_achievement(id, percent);
  }
  void show_achievements() {
    calls_.record("show_achievements");
    do_show_achievements();
  }
  void show_leaderboard() {
    calls_.record("show_leaderboard");
    do_show_leaderboard();
  }

 private:
  virtual void do_login() = 0;
  virtual void do_post_score(std::string_view board_id, double value) = 0;
  virtual void do_post_achievement(std::string_view id, double percent) = 0;
  virtual void do_show_achievements() = 0;
  virtual void do_show_leaderboard() = 0;

  CallLog& calls_;
};

}  // namespace services
