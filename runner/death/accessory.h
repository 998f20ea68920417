#pragma once
// What the three accessories of the death extras share: they fall from where the body died,
// swinging or turning, meet nothing but the ghost, ride away on it once they touch it, and
// go when they leave the view.

#include "engine/core/instance.h"

namespace runner {

class obj_player_ghost;

inline constexpr double kAccessoryFall = 5;    // px per frame
inline constexpr double kAccessoryEase = 0.1;  // of the gap, per frame, while riding
inline constexpr int kSwingAmplitude = 15;     // degrees and px
inline constexpr int kAccessoryDepth = -12;    // over the ghost

// The swing state of a falling accessory.
struct Accessory {
  int a = 0;      // 0 falling, 1 riding the ghost
  double b = 0;   // swing offset: the angle in degrees and the x offset from `ox`
  int c = 0;      // swing direction: 0 rising, 1 falling
  double ox = 0;  // x at creation
};

// One falling frame of the swing: up to +15, turning at once; down to -15, where it stays
// one extra frame; a triangle wave with a period of 61 frames.
void swing(Accessory& s);
// The ghost to ride, or nullptr.
obj_player_ghost* ghost_of(const engine::Instance& self);

// The class of the accessories.
class obj_accessory : public engine::Instance, public Accessory {
 public:
  static constexpr std::string_view kTypeName = "obj_accessory";
  using Parent = engine::Instance;
  void on_collision(engine::Instance& other) override;
  void on_outside_view(int view) override;

 protected:
  // Its sprite at scale 4, its swing, its depth.
  void start(const char* sprite_name);
  // Falls one frame, swinging from side to side.
  void fall_swinging();
  // Rides `lift` px above the ghost, easing back over where it started, upright.
  void ride_above(const obj_player_ghost& ghost, double lift);
};

}  // namespace runner
