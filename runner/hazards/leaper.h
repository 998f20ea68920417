#pragma once
// What the two leapers share: a fish in water, a fireball in lava, that leaps from where it
// rests up to the leap marker above it (or the first solid), turning as it slows at the top
// and as it speeds up on the way down, and splashes once as it falls back in. Each leaper is
// its own kind; they share this implementation, not a class.

#include <string_view>

#include "runner/world/obj_link.h"

namespace runner {

class leaper : public obj_link {
 public:
  static constexpr double kFullSpeed = 6;     // px per frame, up or down
  static constexpr double kSlowest = 1;       // px per frame at the top
  static constexpr double kTurn = 18;         // degrees per change of speed
  static constexpr double kBrakeLook = 8;     // px looked ahead per px per frame of speed
  static constexpr double kTopWithin = 8;     // px: the fall begins this close to the top
  static constexpr double kSwimSpeed = 0.25;  // frames per frame
  static constexpr double kPoolProbe = 16;    // px to the left where it looks for its pool
  static constexpr double kRemoveAtX = -128;  // px: at or left of this it is gone

  explicit leaper(std::string_view fire_look) : fire_look_(fire_look) {}

  void on_create() override;
  // Only the water and lava surfaces raise it (the leapers' collision classes).
  void on_collision(engine::Instance& surface) override;

  double start_y = 0;  // where it rests
  int up = 1;          // rising or resting (1), falling (0)
  double spd = kFullSpeed;
  double o_spd = kFullSpeed;
  int shoot = 0;  // a leap is under way
  int a_p = 1;    // the leap sound is still to play in this leap
  int a_w = 1;    // the splash is still to play in this fall

 protected:
  // A leap marker or a solid piece within `distance` px above.
  bool top_within(double distance) const;
  // Rising: slows and turns while the top is near.
  void brake();
  // Falling: speeds up and turns until at full speed.
  void speed_up();
  void play_leap_sound();
  // Removes it at the left edge; true when it is gone.
  bool leave_at_edge();

 private:
  std::string_view fire_look_;
};

}  // namespace runner
