#include "frontend/settings/obj_credit.h"

#include "frontend/credits/obj_credits_text.h"
#include "frontend/settings/obj_policy.h"
#include "frontend/settings/obj_support.h"
#include "runner/game.h"
#include "runner/obj_game.h"

namespace frontend {

obj_credit::obj_credit()
    : PanelControl({.sprite = "s_credit", .start_below = false}, -kControlColumn, kControlTopRow) {}

void obj_credit::act() {
  engine::Room& r = room();
  runner::obj_game* g = runner::controller(r);
  if (!g) return;
  g->screen.credits = true;
  // A page still sliding out comes back as it is; only a new page takes the link buttons'
  // corners.
  if (r.count<obj_credits_text>() > 0) return;
  auto remove = [&r](engine::Instance& i) { r.destroy(i); };
  r.each<obj_policy>(remove);
  r.each<obj_support>(remove);
  r.create<obj_credits_text>(0, 0);
}

}  // namespace frontend
