#include "frontend/settings/corner_link.h"

#include "frontend/view_terms.h"

namespace frontend {

void CornerLink::on_create() {
  ThreePartButton::on_create();
  place_after_draw(text_width());
}

void CornerLink::on_press() {
  press_feedback();
}

void CornerLink::on_release() {
  open_page(page_);
  p = 0;
}

void CornerLink::on_global_release() {
  p = 0;
}

// The camera stands at the room's top in the settings, so the view's height is its bottom.
void CornerLink::place_after_draw(double w) {
  const ViewTerms v = view_terms(room());
  y = v.H - kCornerLinkAbove;
  x = corner_ == Corner::left ? v.L + w / 2 + kCornerLinkInset : v.L + v.W - w / 2 - kCornerLinkInset;
}

}  // namespace frontend
