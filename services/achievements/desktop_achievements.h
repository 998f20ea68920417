#pragma once
// On the desktop the service is a file beside the save files: signing in always succeeds
// and is remembered, each board keeps its best score and each achievement its best
// progress. The screens are not shown (the call log still lists each request).

#include <filesystem>
#include <optional>

#include "engine/data/map.h"
#include "services/achievements/achievements.h"

namespace services {

class DesktopAchievements final : public Achievements {
 public:
  static constexpr const char* kFileName = "achievements.dat";

  // Reads the file in `workdir`, if there is one.
  DesktopAchievements(CallLog& calls, std::filesystem::path workdir);

  bool logged_in() const override;
  bool available() const override { return true; }

  // What the file holds.
  std::optional<double> best_score(std::string_view board_id) const;
  std::optional<double> best_percent(std::string_view id) const;

 private:
  void do_login() override;
  void do_post_score(std::string_view board_id, double value) override;
  void do_post_achievement(std::string_view id, double percent) override;
  void do_show_achievements() override {}
  void do_show_leaderboard() override {}
  // Raises the number under `key` to `value` and saves, when it is a new best.
  void keep_best(const std::string& key, double value);

  std::filesystem::path path_;
  engine::ds::Map state_;
};

}  // namespace services
