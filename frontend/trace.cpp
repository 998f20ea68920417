#include "frontend/trace.h"

#include <cmath>
#include <sstream>

#include "engine/data/json.h"
#include "frontend/button.h"
#include "frontend/overlay/obj_tut.h"
#include "frontend/overlay/obj_update.h"
#include "frontend/picker/obj_swipe_item.h"
#include "frontend/picker/obj_swipe_menu.h"
#include "frontend/reel/obj_pig_slot.h"
#include "frontend/reel/obj_spin2win.h"
#include "frontend/results/obj_slice.h"
#include "frontend/results/obj_win.h"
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
  if (const obj_slice* slice = room.first<obj_slice>()) o << ", \"slice\": {\"m\": " << slice->m << "}";
  if (const obj_win* w = room.first<obj_win>()) {
    o << ", \"win\": {\"m\": " << w->m << ", \"dis\": " << w->dis << ", \"change\": " << w->change
      << ", \"tick\": " << w->tick << ", \"label\": " << json_text(w->label()) << "}";
  }
  if (const obj_spin2win* reel = room.first<obj_spin2win>()) {
    int piggies = 0;
    for (const std::string& e : reel->c_l) piggies += e == kPiggyEntry ? 1 : 0;
    o << ", \"reel\": {\"no\": " << reel->no << ", \"entry\": " << json_text(reel->entry())
      << ", \"entries\": " << reel->c_l.size() << ", \"piggies\": " << piggies
      << ", \"spin_speed\": " << json_number(reel->spin_speed) << ", \"s\": " << reel->s
      << ", \"hold\": " << reel->hold << ", \"h\": " << reel->h << ", \"p\": " << reel->p
      << ", \"pig\": " << reel->pig << ", \"amount\": " << reel->amount << ", \"flip\": " << reel->flip
      << ", \"a\": " << reel->a << "}";
  }
  bool first_pig = true;
  for (engine::Instance* i : room.all()) {
    if (!i->is_a<PouringPig>()) continue;
    const auto& pig = static_cast<const PouringPig&>(*i);
    o << (first_pig ? ", \"pigs\": [" : ", ") << "{\"type\": " << json_text(type_name(pig))
      << ", \"a\": " << pig.a << ", \"p_a\": " << pig.p_a << ", \"shaking\": " << pig.shaking << "}";
    first_pig = false;
  }
  if (!first_pig) o << "]";
  o << "}";
  return o.str();
}

}  // namespace frontend
