#pragma once
// Everything that scrolls with the world: terrain, liquids, hazards, coins, markers and the
// best-distance banner. The runner's scroll moves every member; members left of x -128 are
// removed. Pieces are 8-pixel art drawn at four times its size.
//
// Event inheritance: a type's event runs its parent's first (`Parent::on_create()`), so the
// class chain builds an object up step by step.

#include "engine/core/instance.h"

namespace runner {

inline constexpr double kPieceScale = 4;

class obj_move : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_move";
  using Parent = engine::Instance;
  void on_create() override {
    image_xscale = kPieceScale;
    image_yscale = kPieceScale;
  }
};

}  // namespace runner
