#pragma once
// The toast banner: one speech bubble near the top of the screen that slides in from the
// left, shows one short message and leaves to the right, speeding up. It tells the metres
// left to the best or the next star after each 50-metre mark, the moment the best is
// beaten, the first 100 coins of a run, the best on the results screen, and coins just
// added.

#include <string>

#include "engine/core/instance.h"

namespace frontend {

// What the bubble says (`m`).
enum ToastMessage : int {
  toast_to_best = 1,      // metres left to the best
  toast_best = 2,         // the best, on the results screen
  toast_coins = 3,        // the coins, at the first hundred
  toast_beyond_best = 4,  // the distance beyond the best
  toast_added = 5,        // coins just added
  toast_to_star = 6,      // metres left to the next star
};

// What the banner reads of the game in a frame; `last_score` is the carrier's, which the
// banner writes when it announces the first hundred coins.
struct ToastWorld {
  bool one_player = true;  // exactly one runner: a run, the title, the picker or the settings
  int game_mode = 0;
  double distance = 0;
  double hi_score = 0;
  double du = 0;
  int star = 1;
  int next_star = 100;
  double coins = 0;
  double last_score = 0;
  bool portrait = true;
  double screen_w = 500;
};

// The text of message `m`.
std::string toast_text(int m, const ToastWorld& w, double added);

class obj_update : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_update";
  using Parent = engine::Instance;

  // Parked this far off the screen's left edge (px).
  static constexpr double kParked = -100;
  // The baseline's height on the screen (px).
  static constexpr double kBaselinePortrait = 200;
  static constexpr double kBaselineLandscape = 144;
  // Frames each message holds the bubble in, less one.
  static constexpr int kAddedFrames = 100;
  static constexpr int kMilestoneFrames = 200;
  static constexpr int kSoundPriority = 3;
  static constexpr double kFirstCoins = 100;
  // The progress shows from each 50-metre mark until this many metres after it.
  static constexpr double kProgressTail = 5;
  static constexpr double kLastStarDistance = 300;

  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas&) override {}
  void on_draw_gui(engine::Canvas& canvas) override;

  // One frame of the banner; the sound of its appearance, if one is due (else empty).
  std::string_view advance(ToastWorld& w);
  // The text of the current message.
  std::string text() const;
  bool showing() const { return show_d + show_h + show_s + show_hs + show_a > 0; }

  double xx = kParked;
  double yy = kBaselinePortrait;
  int m = toast_to_best;
  int show_d = 0, show_h = 0, show_s = 0, show_hs = 0, show_a = 0;
  int p = 0, pm = 0, pa = 0;
  int time_h = 0, time_s = 0, time_a = 0;
  int so = 0;
  double added = 0;
  int star_goal = 0;

 private:
  std::string_view slide(const ToastWorld& w);
  void run_messages(ToastWorld& w);
  ToastWorld seen_;
};

// The banner's view of the room this frame.
ToastWorld toast_world(const engine::Room& room);

}  // namespace frontend
