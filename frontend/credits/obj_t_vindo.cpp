/*
 * Labels a button with the first maker's handle and each step sets it 348 px below the page's
 * drawn top; a press gives its feedback before the maker's page opens.
 */
#include "frontend/credits/obj_t_vindo.h"

#include "engine/core/room.h"
#include "frontend/credits/credits_content.h"
#include "frontend/credits/obj_credits_text.h"
#include "services/build_settings.h"

namespace frontend {

obj_t_vindo::obj_t_vindo() : ThreePartButton(std::string(credits::kFirstHandle)) {}

void obj_t_vindo::on_step() {
  if (const obj_credits_text* page = room().first<obj_credits_text>()) {
    x = page->x;
    y = page->yy + kFirstLinkRow;
  }
}

void obj_t_vindo::on_press() {
  press_feedback();
  open_page(services::build_settings::kFirstDeveloperPage);
}

}  // namespace frontend
