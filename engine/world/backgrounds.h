#pragma once
// Background layers drawn behind the world, and the room's background colour.

#include <array>
#include <optional>

#include "engine/gfx/color.h"
#include "engine/gfx/sprite.h"

namespace engine {

class Canvas;

struct BackgroundLayer {
  const Sprite* image = nullptr;
  bool visible = false;
  double x = 0, y = 0;  // room position of the image's top-left corner
  double xscale = 1, yscale = 1;
  bool htiled = true;  // repeated across the view horizontally
  bool vtiled = false;
  // A layer that is not tiled vertically can carry on below its image: its last
  // `extend_rows` rows (0: none) are repeated down to the view's bottom edge, so however
  // low the view goes the layer never ends in the room's colour.
  int extend_rows = 0;
};

// The first row of a picture's opaque foot: every row from there to its bottom is opaque in
// every pixel (the picture's height when its last row lets anything through). Worked out
// once per picture and remembered.
class OpaqueFoot {
 public:
  int first_row(const Image& image);

 private:
  const Image* image_ = nullptr;
  int width_ = 0, height_ = 0;
  int row_ = 0;
};

struct Backgrounds {
  static constexpr int kLayers = 8;
  std::array<BackgroundLayer, kLayers> layer{};
  Color color = kBlack;
  bool show_color = true;
  std::array<OpaqueFoot, kLayers> foot{};  // of each layer's picture
};

// The frame row (counted from the view's top, rounded as the canvas rounds) from which
// `layer` hides whatever is behind it: from there down to the view's bottom it is opaque
// across the whole view. `foot_row` is the first row of its picture's opaque foot; (x0, y0)
// is where its first copy is drawn, the view's top is at `view_top` and it is `view_h`
// high. Nothing when it hides no such band.
std::optional<int> layer_cover_row(const BackgroundLayer& layer, int foot_row, double y0, double view_top,
                                   double view_h);

// Draws the part of `layer` below its image: its last `extend_rows` rows from `top` (the
// image's bottom edge) down to `view_bottom`, in every horizontal copy from `x0` to `right`
// (one copy when the layer is not tiled across). Bands wholly above `view_top` are skipped.
void draw_layer_extension(Canvas& c, const BackgroundLayer& layer, double x0, double top, double right,
                          double view_top, double view_bottom);

}  // namespace engine
