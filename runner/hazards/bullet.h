#pragma once
// What the four bullets share: the shot sound, a straight flight at 10 px per frame on top
// of the world's scroll, and an explosion where they meet solid terrain. Each bullet is its
// own kind; they share this implementation, not a class.

#include <string_view>

#include "runner/world/obj_link.h"

namespace runner {

struct BulletTraits {
  double direction;       // degrees, counter-clockwise, 0 right
  double xscale;          // the right-facing bullets are mirrored
  std::string_view look;  // the straight or the diagonal bullet, drawn flying left
};

class bullet : public obj_link {
 public:
  static constexpr double kSpeed = 10;  // px per frame

  explicit bullet(const BulletTraits& traits) : traits_(traits) {}

  void on_create() override;
  void on_collision(engine::Instance& other) override;
  void on_outside_room() override;

 private:
  const BulletTraits& traits_;
};

}  // namespace runner
