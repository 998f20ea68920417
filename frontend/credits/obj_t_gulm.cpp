/*
 * Labels a three-part button with the second maker's handle and each step sets it 568 px below the
 * page's drawn top; without a page it keeps its last position.
 */
#include "frontend/credits/obj_t_gulm.h"

#include "engine/core/room.h"
#include "frontend/credits/credits_content.h"
#include "frontend/credits/obj_credits_text.h"
#include "services/build_settings.h"

namespace frontend {

obj_t_gulm::obj_t_gulm() : ThreePartButton(std::string(credits::kSecondHandle)) {}

void obj_t_gulm::on_step() {
  if (const obj_credits_text* page = room().first<obj_credits_text>()) {
    x = page->x;
    y = page->yy + kSecondLinkRow;
  }
}

void obj_t_gulm::on_press() {
  press_feedback();
  open_page(services::build_settings::kSecondDeveloperPage);
}

}  // namespace frontend
