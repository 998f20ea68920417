#pragma once
// A web-link button drawn in three parts of `s_btn` around its text: a left cap, a middle
// stretched to the text's width and a right cap. Its hit area grows with the text. Frames:
// 0-2 the left cap, 3-5 the middle, 6-8 the right cap; within each, +0 at rest and +2
// pressed (the face sunk onto its lip).

#include <string>
#include <string_view>

#include "engine/core/instance.h"

namespace frontend {

// Caps at this scale; the middle is this high (px).
inline constexpr double kLinkPartScale = 2;
inline constexpr double kLinkMiddleHeight = 36;
// The text at this scale; the caps stand this far out from the text's ends (px).
inline constexpr double kLinkTextScale = 2;
inline constexpr double kLinkCapOut = 5;
// The hit area's horizontal scale per pixel of text width.
inline constexpr double kLinkHitPerWidth = 0.2;
// The frame offset of the pressed look.
inline constexpr int kLinkPressed = 2;

class ThreePartButton : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_three_part_button";
  using Parent = engine::Instance;

  void on_create() override;
  void on_draw(engine::Canvas& canvas) override;
  // Each button answers its press in its own way.
  void on_press() override = 0;

  // The frame offset shown: 0 at rest, kLinkPressed while pressed.
  int p = 0;

  // The text's width at its drawn scale (px).
  double text_width() const;

 protected:
  explicit ThreePartButton(std::string text) : text_(std::move(text)) {}
  const std::string& text() const { return text_; }
  // The haptic tap and the click, and the pressed look.
  void press_feedback();
  // Opens `url` in the browser; a refused address is said on standard error.
  void open_page(std::string_view url);
  // Called after drawing, with the text's width, to stand where the next frame wants it.
  virtual void place_after_draw(double w) { (void)w; }

 private:
  void fit_hit_area();
  std::string text_;
};

}  // namespace frontend
