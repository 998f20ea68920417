#pragma once
// Background layers drawn behind the world, and the room's background colour.

#include <array>

#include "engine/gfx/color.h"
#include "engine/gfx/sprite.h"

namespace engine {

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

}  // namespace engine
