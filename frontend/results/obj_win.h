#pragma once
// The reward button at the right end of the results row: one offer at a time, chosen from
// the coins, the run's coins, how many results screens went by without a spin, the video
// cool-down, the network and the rate flag; a due piggy bank overrides every offer. It is
// disabled for good once every character is unlocked.

#include <string>

#include "frontend/reminders/reminders.h"
#include "frontend/results/results_row.h"

namespace frontend {

enum Offer : int {
  offer_to_go = 1,
  offer_spin = 2,
  offer_video = 3,
  offer_piggy_bank = 4,
  offer_countdown = 5,
  offer_rate = 6,
};

// What a spin costs, and the coins a video pays (coins).
inline constexpr double kSpinPrice = 100;
inline constexpr int kVideoCoins = 20;
// From this many results screens without a spin, videos are offered every other screen.
inline constexpr int kVideoPassCount = 5;
// The run's coins above which a spin makes way for a video (coins).
inline constexpr double kSpinOnlyUpTo = 100;

class obj_win : public ResultsButton {
 public:
  static constexpr std::string_view kTypeName = "obj_win";
  using Parent = ResultsButton;
  obj_win();

  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& canvas) override;

  // The label of the offer shown, "" when disabled.
  std::string label() const;

  int dis = 0;
  int m = offer_to_go;
  int change = 0;
  int tick = 0;

 protected:
  double slot_x(const ViewTerms& v) const override { return v.CX + kRetryFromCentre + kRowPitch; }
  bool enabled() const override { return dis == 0 && ResultsButton::enabled(); }
  void act() override;

 private:
  void choose_offer();
  void open_reel();
  void open_payday();
  void ask_rating();
};

}  // namespace frontend
