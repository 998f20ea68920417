#pragma once
// The fortune paper: it comes down from the top of the room to the middle of the view, the
// gong sounds, and the two cookie halves part to show the saying (or the soul) on a white
// strip between them.

#include <string>

#include "engine/core/instance.h"

namespace runner {

inline constexpr double kPaperEase = 1.0 / 10.0;  // of the gap, per frame
inline constexpr double kPaperArrived = 5;        // px above the view's middle
inline constexpr double kHalvesApart = 400;       // px from the middle, at the end
inline constexpr double kHalvesEase = 1.0 / 10.0;
inline constexpr double kStripFull = 200;           // px: the strip stops growing past this
inline constexpr double kStripShowsText = 190;      // px: wide enough to read
inline constexpr double kStripMargin = 10;          // px above and below the text
inline constexpr double kSoulStripHalfHeight = 42;  // px
inline constexpr double kSoulScale = 2;
inline constexpr double kTextScale = 4;
inline constexpr double kHalvesScale = 10;
inline constexpr int kGongPriority = 5;
// Over the body, the ghost and the accessories.
inline constexpr int kPaperDepth = -100;

class obj_forture : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_forture";
  using Parent = engine::Instance;
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& canvas) override;

  int entry = 0;    // index into the fortunes
  std::string str;  // the chosen saying; empty for the soul
  int a = 0;        // 1 once the gong has sounded
  double xx = 0;    // distance of each half from the middle
  double xxx = 0;   // half-width of the strip
};

}  // namespace runner
