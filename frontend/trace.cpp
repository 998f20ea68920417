#include "frontend/trace.h"

#include <cmath>
#include <sstream>

#include "engine/data/json.h"
#include "frontend/button.h"
#include "frontend/overlay/obj_tut.h"
#include "frontend/overlay/obj_update.h"
#include "frontend/picker/obj_swipe_item.h"
#include "frontend/picker/obj_swipe_menu.h"
#include "runner/game.h"
#include "runner/obj_game.h"

namespace frontend {

namespace {

using engine::ds::json_number;
using engine::ds::json_text;

std::string type_name(const engine::Instance& i) {
  return engine::TypeRegistry::get().info(i.type()).name;
}

}  // namespace

std::string trace_json(const engine::Room& room) {
  std::ostringstream o;
  const runner::obj_game* g = runner::controller(room);
  o << "{\"achieve\": " << (g && g->screen.achieve ? 1 : 0) << ", \"buttons\": [";
  bool first = true;
  for (engine::Instance* i : room.all()) {
    if (!i->is_a<Button>()) continue;
    const auto& b = static_cast<const Button&>(*i);
    o << (first ? "" : ", ") << "{\"type\": " << json_text(type_name(b)) << ", \"x\": " << json_number(b.x)
      << ", \"y\": " << json_number(b.y) << ", \"frame\": " << static_cast<int>(std::floor(b.image_index))
      << ", \"pressed\": " << b.pressed << "}";
    first = false;
  }
  o << "]";
  if (const obj_update* t = room.first<obj_update>()) {
    o << ", \"toast\": {\"m\": " << t->m << ", \"text\": " << json_text(t->text())
      << ", \"xx\": " << json_number(t->xx) << ", \"yy\": " << json_number(t->yy)
      << ", \"in\": " << (t->showing() ? 1 : 0) << "}";
  }
  if (const obj_tut* h = room.first<obj_tut>()) {
    o << ", \"hint\": {\"image\": " << json_text(h->image) << ", \"drawn\": " << (h->drawn ? 1 : 0)
      << ", \"xx\": " << json_number(h->xx) << ", \"yy\": " << json_number(h->yy) << "}";
  }
  if (const obj_swipe_menu* menu = room.first<obj_swipe_menu>()) {
    o << ", \"picker\": {\"xMenu\": " << json_number(menu->xMenu)
      << ", \"xCenter\": " << json_number(menu->xCenter)
      << ", \"xCenter_real\": " << json_number(menu->xCenter_real) << ", \"f\": " << menu->f
      << ", \"time\": " << menu->time << ", \"scales\": [";
    bool first_item = true;
    for (engine::Handle h : menu->items) {
      const engine::Instance* item = room.get(h);
      o << (first_item ? "" : ", ") << json_number(item ? item->image_xscale : 0);
      first_item = false;
    }
    o << "]}";
  }
  o << "}";
  return o.str();
}

}  // namespace frontend
