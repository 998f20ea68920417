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

// Shares the best distance. Its first press takes the picture without the row (stamped with
// the best unless the run reached it, when the ribbon shows the distance); every release
// after that opens the share sheet with it.
class obj_share : public ResultsButton {
 public:
  static constexpr std::string_view kTypeName = "obj_share";
  using Parent = ResultsButton;
  obj_share();
  void on_create() override;
  void on_step() override;
  void on_press() override;
  // 0 while the share picture is being taken without the row.
  int vis = 1;
  // 1 once the picture has been taken; never reset while the button lives.
  int shot = 0;

 protected:
  void act() override;
  // The pressed frame stays after the touch ends.
  void let_go() override { image_index = style().pressed_frame; }
};

// Makes the row around a retry button, in order: leaderboard, share, reward.
void make_results_row(engine::Room& room, const btn_retry& retry);

}  // namespace frontend
