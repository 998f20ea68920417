/*
 * Turns directions and angles into screen-space motion and boxes, and picks the sprite frame to
 * draw; angles run counter-clockwise while y grows downward, so the sine terms flip sign.
 */
#include "engine/core/instance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/angle.h"
#include "engine/core/room.h"

namespace engine {

void Instance::set_motion(double direction, double spd) {
  double s, c;
  sin_cos_degrees(direction, s, c);
  hspeed = c * spd;
  // Direction 90 at speed 3 gives vspeed -3, which is upward on screen.
  vspeed = -s * spd;
}

double Instance::speed() const {
  return std::hypot(hspeed, vspeed);
}

Box Instance::turned_box(double l, double t, double r, double b) const {
  double s, c;
  sin_cos_degrees(image_angle, s, c);
  const double xs[4] = {l, r, r, l};
  const double ys[4] = {t, t, b, b};
  // Starts inside out, so the first corner replaces all four edges.
  Box box{1e300, 1e300, -1e300, -1e300};
  for (int i = 0; i < 4; ++i) {
    // Counter-clockwise on screen, where y grows downward.
    const double rx = xs[i] * c + ys[i] * s;
    const double ry = -xs[i] * s + ys[i] * c;
    box.left = std::min(box.left, rx);
    box.right = std::max(box.right, rx);
    box.top = std::min(box.top, ry);
    box.bottom = std::max(box.bottom, ry);
  }
  return box;
}

void Instance::draw_self(Canvas& canvas) const {
  if (!sprite_index || sprite_index->frame_count() == 0) return;
  const int n = sprite_index->frame_count();
  int frame = static_cast<int>(std::floor(image_index)) % n;
  // The remainder keeps its sign: with 4 frames, image_index -0.5 floors to -1 and wraps to 3.
  if (frame < 0) frame += n;
  canvas.draw_sprite(*sprite_index, frame, x, y, image_xscale, image_yscale, image_angle, image_blend,
                     image_alpha);
}

}  // namespace engine
