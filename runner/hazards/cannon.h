#pragma once
// What the four cannons share: each fires one bullet when the runner first enters its
// trigger box, and near the left edge it collides as one full cell while still looking
// like a cannon. The four differ only in the numbers of their `CannonTraits`.

#include <string_view>

#include "engine/core/types.h"
#include "runner/world/obj_link.h"

namespace runner {

struct CannonTraits {
  double xscale;          // 4 facing left, -4 (mirrored) facing right
  std::string_view look;  // the straight or the diagonal cannon
  std::string_view look_spooky;
  // The trigger box, relative to the cannon's position.
  double box_left, box_top, box_right, box_bottom;
  double muzzle_dy;  // px: the bullet starts this far below the position
  bool dot_at_edge;  // the dot also at exactly the edge x
  engine::TypeId (*bullet)();
  bool starts_with_cannon_mask;  // takes the straight cannon's shape until its first step
};

// Cannons are not members of one another: each is recorded as its own kind. They share
// this implementation, not a class.
class cannon : public obj_link {
 public:
  static constexpr double kFireSpeed = 0.25;  // frames per frame of the firing animation
  static constexpr double kEdgeX = 127;       // px: left of this it shows the dot

  explicit cannon(const CannonTraits& traits) : traits_(traits) {}

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw(engine::Canvas& canvas) override;

  int shoot = 1;  // loaded until it has fired

 private:
  bool at_edge() const;
  const CannonTraits& traits_;
};

}  // namespace runner
