#include "engine/world/backgrounds.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/canvas.h"

namespace engine {

void draw_layer_extension(Canvas& c, const BackgroundLayer& layer, double x0, double top, double right,
                          double view_top, double view_bottom) {
  const Sprite& img = *layer.image;
  const int rows = std::min(layer.extend_rows, img.height);
  const double xs = std::abs(layer.xscale);
  const double band = rows * std::abs(layer.yscale);
  const double w = img.width * xs;
  if (top >= view_bottom || band <= 0 || w <= 0) return;
  auto across = [&](double y, double yscale) {
    for (double xx = x0; xx < right; xx += w) {
      c.draw_sprite_part(img, 0, img.height - rows, img.width, rows, xx, y, xs, yscale);
      if (!layer.htiled) break;
    }
  };
  // One row is simply stretched; a band of rows is laid again and again, starting with
  // the first band that reaches into the view.
  if (rows == 1) {
    across(top, view_bottom - top);
    return;
  }
  double y = top;
  if (y + band <= view_top) y += std::floor((view_top - y) / band) * band;
  for (; y < view_bottom; y += band) across(y, std::abs(layer.yscale));
}

}  // namespace engine
