#include "frontend/picker/obj_swipe_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/angle.h"
#include "frontend/picker/obj_swipe_item.h"
#include "frontend/view_terms.h"
#include "runner/game.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"

namespace frontend {

namespace {

// Halves away from zero, as every "nearest" in the game.
double nearest_whole(double v) {
  return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
}

// The snap's ease-out: 0 at the release, 1 once the snap is done, exactly.
double ease_out(int time, int duration) {
  double s = 0, c = 0;
  engine::sin_cos_degrees(90.0 * time / std::max(1, duration), s, c);
  return s;
}

}  // namespace

double item_scale(double d) {
  return obj_swipe_menu::kCentreScale -
         std::min(obj_swipe_menu::scaleDiff * std::abs(d) / obj_swipe_menu::wItem, obj_swipe_menu::scaleDiff);
}

// The slot grid and the row's limits from the view as it is now, around `current`.
void obj_swipe_menu::take_grid() {
  const ViewTerms v = view_terms(room());
  xCenter = v.L + std::floor(v.W / 2) - kPitch * current;
  max_s = xCenter + kPitch * current;
  min_s = xCenter - kPitch * (itemNum - current - 1);
}

void obj_swipe_menu::on_create() {
  engine::Room& r = room();
  const runner::obj_game* g = runner::controller(r);
  itemNum = g ? g->chars.c_length : 0;
  current = g ? std::clamp(g->chars.selected, 0, std::max(0, itemNum - 1)) : 0;
  const ViewTerms v = view_terms(r);
  xCenter_real = v.L + std::floor(v.W / 2);
  take_grid();
  xMenu = xMenuPrev = xMenuIdle = xCenter;
  trackDuration = r.frame_rate() / 2;
  time = trackDuration;
  f = -1;
  p_l = runner::game(r).port;
  const runner::obj_player* p = runner::runner_of(r);
  const double row_y = p ? p->y : v.T + v.H / 2;
  items.clear();
  for (int i = 0; i < itemNum; ++i) {
    obj_swipe_item* item = r.create<obj_swipe_item>(xMenu + kPitch * i, row_y);
    item->c_id = i;
    item->xPosition = kPitch * i;
    item->take_look();
    item->image_xscale = item->image_yscale = item_scale(item->x - xCenter_real);
    items.push_back(item->handle());
  }
}

void obj_swipe_menu::on_destroy() {
  for (engine::Handle h : items)
    if (engine::Instance* i = room().get(h)) room().destroy(*i);
  items.clear();
}

void obj_swipe_menu::on_step() {
  engine::Room& r = room();
  const engine::FrameInput& in = r.input();
  const double touch_x = r.pointer_x();
  if (in.pointer_pressed) {
    xMousePrev = touch_x;
    time = 0;
    if (f == 0) f = 1;
  }
  if (in.pointer_held || in.pointer_pressed) {
    if (f == 1) {
      xMenu = std::clamp(xMenu + touch_x - xMousePrev, min_s, max_s);
      xMousePrev = touch_x;
      xMenuPrev = xMenu;
    }
  } else {
    if (f == 1) {
      xMenu = xMenuPrev + (xMenuIdle - xMenuPrev) * ease_out(time, trackDuration);
      time = std::min(time + 1, trackDuration);
    }
    if (f == -1) f = 0;
    xMenuIdle = xCenter + kPitch * nearest_whole((xMenu - xCenter) / kPitch);
  }
  // The device turned: the slots and limits follow the new view; the centre that scales
  // and selects stays where it was at opening.
  const int port = runner::game(r).port;
  if (port != p_l) {
    take_grid();
    p_l = port;
  }
}

void obj_swipe_menu::on_end_step() {
  for (engine::Handle h : items) {
    obj_swipe_item* item = room().get<obj_swipe_item>(h);
    if (!item) continue;
    if (f == 1) item->x = xMenu + item->xPosition;
    item->image_xscale = item->image_yscale = item_scale(item->x - xCenter_real);
  }
}

}  // namespace frontend
