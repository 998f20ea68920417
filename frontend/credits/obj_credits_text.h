#pragma once
// The credits page: a tall page of centred text that slides up over the settings screen,
// scrolls under a drag anywhere on the screen, coasts when let go, and slides down and goes
// once it is closed.

#include "engine/core/instance.h"

namespace frontend {

// Page heights for the scroll limit (px): landscape scrolls further, its view being shorter.
inline constexpr double kCreditsHeightPortrait = 1258;
inline constexpr double kCreditsHeightLandscape = 1458;
// The gap above the page's top (px).
inline constexpr double kCreditsBanner = 50;
// A let-go page keeps this share of its speed each frame.
inline constexpr double kCreditsCoast = 0.85;
// It starts, and ends up, this far below the view (px).
inline constexpr double kCreditsBelow = 100;
// Where sliding in counts as arrived, and sliding out as gone (px).
inline constexpr double kCreditsArrived = 51;
inline constexpr double kCreditsGoneBelow = 90;
// The makers' link buttons stand this far below the page's drawn top (px).
inline constexpr double kFirstLinkRow = 348;
inline constexpr double kSecondLinkRow = 568;
// Over the world, under every button.
inline constexpr int kCreditsDepth = -90;

class obj_credits_text : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_credits_text";
  using Parent = engine::Instance;

  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& canvas) override;

  int stick = 0;
  double yp = 0;
  double banner_height = kCreditsBanner;
  double height = kCreditsHeightPortrait;
  double offset = 0;
  double dragy = 0;
  double last_pointer_y = 0;
  double yy = 0;

 private:
  void scroll();
  void slide_out();
};

}  // namespace frontend
