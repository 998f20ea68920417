#pragma once
// Background layers drawn behind the world, and the room's background colour.

#include <array>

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

struct Backgrounds {
  static constexpr int kLayers = 8;
  std::array<BackgroundLayer, kLayers> layer{};
  Color color = kBlack;
  bool show_color = true;
};

// Draws the part of `layer` below its image: its last `extend_rows` rows from `top` (the
// image's bottom edge) down to `view_bottom`, in every horizontal copy from `x0` to `right`
// (one copy when the layer is not tiled across). Bands wholly above `view_top` are skipped.
void draw_layer_extension(Canvas& c, const BackgroundLayer& layer, double x0, double top, double right,
                          double view_top, double view_bottom);

}  // namespace engine
