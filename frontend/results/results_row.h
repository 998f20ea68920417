#pragma once
// The results screen that rises after every death: the retry button leads a row of four
// (share, leaderboard, retry, reward) on the bottom line, and the ribbon hangs over the
// fallen character on a new best. The row acts only while the results are what the game
// shows: once the reel or the payday has been opened it slides away as a whole.

#include "frontend/button.h"

namespace frontend {

// The retry button stands this far right of the view's centre; its row neighbours stand a
// row pitch apart from it.
inline constexpr double kRetryFromCentre = 53;

// The game mode shows the results (a run, or its end): the row acts and stays.
bool results_showing(const engine::Room& room);

// A button of the results row: acts and stays only while the results show.
class ResultsButton : public Button {
 public:
  static constexpr std::string_view kTypeName = "obj_results_button";
  using Parent = Button;

 protected:
  using Button::Button;
  double slot_x(const ViewTerms& v) const override { return v.CX + kRetryFromCentre; }
  bool wanted() const override { return results_showing(room()); }
  bool enabled() const override { return results_showing(room()); }
};

// Retry: leads the row, and a release starts the next room on the title.
class btn_retry : public ResultsButton {
 public:
  static constexpr std::string_view kTypeName = "btn_retry";
  using Parent = ResultsButton;
  btn_retry();
  void on_create() override;

 protected:
  void act() override;
};

// The leaderboard: signs in when no player is, shows the board when the service can.
class obj_highscore : public ResultsButton {
 public:
  static constexpr std::string_view kTypeName = "obj_highscore";
  using Parent = ResultsButton;
  obj_highscore();

 protected:
  void act() override;
};

// The share button's place in the row; the picture and the share sheet come with sharing.
class obj_share : public ResultsButton {
 public:
  static constexpr std::string_view kTypeName = "obj_share";
  using Parent = ResultsButton;
  obj_share();
  // 0 while the share picture is being taken without the row.
  int vis = 1;

 protected:
  void act() override {}
};

// Makes the row around a retry button, in order: leaderboard, share, reward.
void make_results_row(engine::Room& room, const btn_retry& retry);

}  // namespace frontend
