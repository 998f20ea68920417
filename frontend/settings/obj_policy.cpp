#include "frontend/settings/obj_policy.h"

#include "frontend/settings/corner_links.h"
#include "frontend/view_terms.h"
#include "services/build_settings.h"

namespace frontend {

void obj_policy::on_create() {
  ThreePartButton::on_create();
  place_after_draw(text_width());
}

void obj_policy::on_press() {
  press_feedback();
}

void obj_policy::on_release() {
  open_page(services::build_settings::kPrivacyPolicyPage);
  p = 0;
}

void obj_policy::on_global_release() {
  p = 0;
}

// The camera stands at the room's top in the settings, so the view's height is its bottom.
void obj_policy::place_after_draw(double w) {
  const ViewTerms v = view_terms(room());
  y = v.H - kCornerLinkAbove;
  x = v.L + w / 2 + kCornerLinkInset;
}

}  // namespace frontend
