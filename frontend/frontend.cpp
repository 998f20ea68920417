/*
 * Connects the front end to the runner in two steps. Registration makes the object types known to
 * the engine and hands the runner callbacks that look up or create front-end instances in whatever
 * room they are given. The placement list then names the instances that start in the room, by type
 * and position.
 */
#include "frontend/frontend.h"

#include "engine/core/types.h"
#include "frontend/btn_retry.h"
#include "frontend/overlay/obj_tut.h"
#include "frontend/overlay/obj_update.h"
#include "frontend/picker/btn_cha_pick.h"
#include "frontend/picker/obj_swipe_item.h"
#include "frontend/picker/obj_swipe_menu.h"
#include "frontend/settings/settings_controls.h"
#include "frontend/title/btn_charater.h"
#include "frontend/title/btn_settings.h"
#include "frontend/title/obj_achieve.h"
#include "runner/game.h"
#include "runner/room_layout.h"

namespace frontend {

void register_types(runner::Game& host) {
  engine::register_type<btn_retry>();
  engine::register_type<btn_charater>();
  engine::register_type<btn_settings>();
  engine::register_type<obj_achieve>();
  engine::register_type<btn_cha_pick>();
  engine::register_type<obj_swipe_menu>();
  engine::register_type<obj_swipe_item>();
  engine::register_type<obj_update>();
  engine::register_type<obj_tut>();
  register_settings_types();

  runner::FrontEndHooks& hooks = host.front_end;
  // The count check makes repeated calls harmless: a menu that already exists is kept.
  hooks.ensure_swipe_menu = [](engine::Room& room) {
    if (room.count<obj_swipe_menu>() == 0) room.create<obj_swipe_menu>(0, 0);
  };
  // An empty result means no picker button exists, which a plain 0 could not tell from a real
  // position.
  hooks.picker_button_x = [](const engine::Room& room) -> std::optional<double> {
    if (const btn_cha_pick* b = room.first<btn_cha_pick>()) return b->x;
    return std::nullopt;
  };
  // The amount replaces one still being shown rather than adding to it, and is dropped when there
  // is no toast.
  hooks.toast_added = [](engine::Room& room, double amount) {
    if (obj_update* toast = room.first<obj_update>()) toast->added = amount;
  };
}

// The title buttons rise from the room's bottom edge at every room start; the hint and the
// toast banner live on the screen overlay.
std::vector<engine::Placement> placements() {
  const double bottom = runner::kRoomHeight;
  return {{engine::type_id<btn_charater>(), 0, bottom},
          {engine::type_id<obj_achieve>(), 0, bottom},
          {engine::type_id<btn_settings>(), 0, bottom},
          {engine::type_id<obj_tut>(), 0, 0},
          {engine::type_id<obj_update>(), 0, 0}};
}

}  // namespace frontend
