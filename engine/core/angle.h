#pragma once
// Sine and cosine of an angle in degrees (counter-clockwise, y up on screen), exact at the
// quarter turns: a shape turned by 90 degrees stays on the pixel grid and a fall straight
// down stays straight, instead of drifting by rounding noise.

#include <cmath>
#include <numbers>

namespace engine {

inline void sin_cos_degrees(double degrees, double& s, double& c) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  if (d == 0) {
    s = 0, c = 1;
  } else if (d == 90) {
    s = 1, c = 0;
  } else if (d == 180) {
    s = 0, c = -1;
  } else if (d == 270) {
    s = -1, c = 0;
  } else {
    const double r = d * std::numbers::pi / 180.0;
    s = std::sin(r);
    c = std::cos(r);
  }
}

}  // namespace engine
