#pragma once
// The ribbon over the fallen character: shown when the run reached the best distance (a
// new best or a tie), with the run's star and distance under it. It follows the body while
// the camera settles and stays with it until the room restarts.

#include "engine/core/instance.h"

namespace frontend {

// It starts this far above the view and eases a tenth of the gap per frame to its place
// above the body: higher in portrait, where the view is taller (px).
inline constexpr double kSliceStartAbove = 100;
inline constexpr double kSliceEase = 1.0 / 10.0;
inline constexpr double kSliceAboveBodyPortrait = 180;
inline constexpr double kSliceAboveBodyLandscape = 150;
inline constexpr double kSliceTextBelow = 40;
inline constexpr double kSliceScale = 4;
inline constexpr int kRibbonDepth = -90;

class obj_slice : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_slice";
  using Parent = engine::Instance;

  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& canvas) override;

  // 1 the ribbon shows, 2 it does not.
  int m = 2;
};

}  // namespace frontend
