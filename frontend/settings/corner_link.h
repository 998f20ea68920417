#pragma once
// A web-link button in one of the settings screen's bottom corners: pressed it gives its
// feedback, released over it it opens its page, and it stands this far above the view's
// bottom and in from its side.

#include <string>
#include <string_view>
#include <utility>

#include "frontend/three_part_button.h"

namespace frontend {

inline constexpr double kCornerLinkAbove = 30;  // px
inline constexpr double kCornerLinkInset = 20;  // px

class CornerLink : public ThreePartButton {
 public:
  void on_create() override;
  void on_press() override;
  void on_release() override;
  void on_global_release() override;

 protected:
  enum class Corner { left, right };
  CornerLink(std::string text, std::string_view page, Corner corner)
      : ThreePartButton(std::move(text)), page_(page), corner_(corner) {}
  void place_after_draw(double w) override;

 private:
  std::string_view page_;
  Corner corner_;
};

}  // namespace frontend
