#pragma once
// The carrier: the one object that survives room restarts. It carries the selection, coins,
// best distance, lock and tutorial flag from room to room, the state the results screen and
// the payday need, and it is the camera that view 1 follows.

#include "engine/core/instance.h"

namespace runner {

// The camera's look-ahead while running right, in pixels.
inline constexpr double kLookAhead = 150;
// The camera sits this far above the runner (and the body in portrait).
inline constexpr double kCameraLift = 25;
inline constexpr double kCameraLiftLandscapeBody = 45;
// The camera closes this fraction of the gap to its target each frame.
inline constexpr double kCameraEase = 1.0 / 5.0;
// Below this average frame rate every other frame is not drawn.
inline constexpr double kSlowAverageFps = 55;

class obj_cam : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_cam";
  using Parent = engine::Instance;

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_room_start() override;
  void on_room_end() override;
  void on_draw(engine::Canvas&) override {}

  // Made once, at the first room start, and every field starts here; the carried ones are
  // brought up to date by the saving scripts (init_game.cpp).
  double i = 0;                 // the camera's look-ahead now, px
  int c = 0;                    // roster index of the character in use
  double s = 0;                 // coins held
  double h = 0;                 // the best distance, metres
  int lock = 0;                 // the orientation lock, as saved under "lock"
  int tut = 1;                  // 1 while the tutorial is pending
  std::uint32_t pc = 16777215;  // the jelly bean's last tint, blue-green-red
  int pass_count = 0;           // rooms that ended with 100 coins or more, or a video ready
  double last_score = 0;        // coins saved at this room's start
  double video_cd = 0;          // end of the rewarded video's cool-down, a date
  double pay_time = 0;          // date from which the next piggy bank can be claimed
  double pay_date = 0;          // date the payday streak lapses
  int pay_dn = 0;               // day of the payday streak, 0..4
  double pay_amount = 0;        // coins the piggy bank pays today
  int rate = 0;                 // 1 once the player accepted the rate prompt
  int sign_in = 0;              // 1 when the game service was signed in at the start
  double current_frame = 0;     // frames counted for the average frame rate
  double total_fps = 60;        // the sum of the measured frame rates
  double avg_fps = 60;          // their average, frames per second
};

}  // namespace runner
