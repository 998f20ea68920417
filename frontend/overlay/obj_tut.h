#pragma once
// The tutorial hint: a picture in the lower part of the screen. On the title it invites the
// first tap; while the tutorial is pending the run shows a hint for each stretch of the
// tutorial course, until 20 metres.

#include <string_view>

#include "engine/core/instance.h"

namespace frontend {

// A stretch of the tutorial course and the hint it shows, from a distance in metres on.
struct HintStage {
  double from;
  std::string_view image;  // a sprite name; empty: nothing is drawn
};
// The hint image for a distance of a run with the tutorial pending; `finished` once the
// tutorial course is behind, when the hint goes.
std::string_view hint_image_at(double distance, bool& finished);

class obj_tut : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_tut";
  using Parent = engine::Instance;

  static constexpr double kAnimation = 0.25;  // frames per step
  static constexpr double kScale = 4;
  static constexpr double kHeightShare = 0.75;  // where it stands, as a share of the screen's height
  static constexpr double kBelowScreen = 100;   // parked this far below the screen (px)
  static constexpr double kGoneBelow = 95;
  static constexpr double kFinishedAt = 20;  // metres: the tutorial course is behind
  // Under the controller's screen layer: while the runner waits at a wall, the controller's
  // standing hint taps at the same place, and its hand covers the hint's own.
  static constexpr int kDepth = 1;

  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas&) override {}
  void on_draw_gui(engine::Canvas& canvas) override;

  double xx = 0;
  double yy = 0;
  // The name of the image it shows; its own until the run chooses another.
  std::string_view image;
  // Whether it drew anything in the last drawn frame.
  bool drawn = false;
};

}  // namespace frontend
