/*
 * Finds the row from which a background layer hides everything behind it, and draws the repeated
 * rows that carry a picture on below its bottom edge. OpaqueFoot measures the solid rows at an
 * image's foot, layer_cover_row turns such a row into a row of the view, and draw_layer_extension
 * does the drawing.
 */
#include "engine/world/backgrounds.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/canvas.h"

namespace engine {

// Scans upward from the bottom and remembers only the last image, by address and size. With 8 rows
// of which the last 3 are solid it returns 5; the full height means no solid foot.
int OpaqueFoot::first_row(const Image& image) {
  if (image_ == &image && width_ == image.width && height_ == image.height) return row_;
  image_ = &image;
  width_ = image.width;
  height_ = image.height;
  row_ = image.height;
  if (image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    return row_;
  while (row_ > 0) {
    bool opaque = true;
    for (int x = 0; x < image.width && opaque; ++x) opaque = (image.at(x, row_ - 1) >> 24) == 0xFF;
    if (!opaque) break;
    --row_;
  }
  return row_;
}

std::optional<int> layer_cover_row(const BackgroundLayer& layer, int foot_row, double y0, double view_top,
                                   double view_h) {
  if (!layer.visible || !layer.image || layer.image->frame_count() == 0 || !layer.htiled ||
      !(std::abs(layer.xscale) > 0))
    return std::nullopt;
  const int h = layer.image->height;
  const double ys = std::abs(layer.yscale);
  // Only whole-number scales put each picture row on rows of the frame that are easy to tell.
  if (foot_row >= h || ys < 1 || ys != std::floor(ys)) return std::nullopt;
  auto row = [&](double y) { return static_cast<int>(std::floor(y - view_top + 0.5)); };
  const int top = row(y0);
  if (layer.vtiled) {
    if (foot_row > 0) return std::nullopt;
    return std::min(top, 0);
  }
  const int extension = std::min(layer.extend_rows, h);
  // The extension repeats the last rows, so all of them must be solid: with h 100 and 10 rows,
  // foot_row may be at most 90.
  const bool reaches_bottom =
      extension > 0 ? h - extension >= foot_row : row(y0 + h * ys) >= row(view_top + view_h);
  if (!reaches_bottom) return std::nullopt;
  return top + foot_row * static_cast<int>(ys);
}

void draw_layer_extension(Canvas& c, const BackgroundLayer& layer, double x0, double top, double right,
                          double view_top, double view_bottom) {
  const Sprite& img = *layer.image;
  const int rows = std::min(layer.extend_rows, img.height);
  const double xs = std::abs(layer.xscale);
  const double band = rows * std::abs(layer.yscale);
  const double w = img.width * xs;
  // A positive band and width also keep the loops below moving forward.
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
  // Skipping whole bands keeps the pattern in phase: top -100, band 30 and view_top 0 start at
  // -10.
  if (y + band <= view_top) y += std::floor((view_top - y) / band) * band;
  for (; y < view_bottom; y += band) across(y, std::abs(layer.yscale));
}

}  // namespace engine
