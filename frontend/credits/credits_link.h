#pragma once
// A maker's link button on the credits page: it rides with the page at its row and opens the
// maker's social page at the press, keeping its pressed look until the page goes.

#include <string_view>

#include "frontend/three_part_button.h"

namespace frontend {

class CreditsLink : public ThreePartButton {
 public:
  void on_step() override;
  void on_press() override;

 protected:
  // `row` is the button's place below the page's drawn top (px).
  CreditsLink(std::string_view handle, double row, std::string_view page)
      : ThreePartButton(std::string(handle)), row_(row), page_(page) {}

 private:
  double row_;
  std::string_view page_;
};

}  // namespace frontend
