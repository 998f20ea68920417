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

  double i = 0;
  int c = 0;
  double s = 0;
  double h = 0;
  int lock = 0;
  int tut = 1;
  std::uint32_t pc = 16777215;
  int pass_count = 0;
  double last_score = 0;
  double video_cd = 0;
  double pay_time = 0;
  double pay_date = 0;
  int pay_dn = 0;
  double pay_amount = 0;
  int rate = 0;
  int sign_in = 0;
  double current_frame = 0;
  double total_fps = 60;
  double avg_fps = 60;
};

}  // namespace runner
