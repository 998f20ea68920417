/*
 * Each step copies the first credits page's position, adding the button's row; with no page, the
 * button stays put.
 */
#include "frontend/credits/credits_link.h"

#include "engine/core/room.h"
#include "frontend/credits/obj_credits_text.h"

namespace frontend {

void CreditsLink::on_step() {
  if (const obj_credits_text* page = room().first<obj_credits_text>()) {
    x = page->x;
    y = page->yy + row_;
  }
}

void CreditsLink::on_press() {
  press_feedback();
  open_page(page_);
}

}  // namespace frontend
