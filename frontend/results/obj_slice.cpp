/*
 * Decides once, at creation, whether the run earned the ribbon, then eases towards a place above
 * the fallen body and draws the ribbon with the run's distance. Its creation also sets up the
 * results row when a retry button exists, whether or not the ribbon shows.
 */
#include "frontend/results/obj_slice.h"

#include "frontend/results/results_row.h"
#include "frontend/view_terms.h"
#include "runner/fonts.h"
#include "runner/game.h"
#include "runner/obj_game.h"
#include "runner/obj_player_die.h"

namespace frontend {

void obj_slice::on_create() {
  engine::Room& r = room();
  const ViewTerms v = view_terms(r);
  y = v.T - kSliceStartAbove;
  x = v.CX;
  depth = kRibbonDepth;
  const runner::obj_game* g = runner::controller(r);
  // Before or after the end-of-run save has raised the best, a new best is not below it.
  m = g && g->run.distance >= g->run.hi_score ? 1 : 2;
  if (const btn_retry* retry = r.first<btn_retry>()) make_results_row(r, *retry);
}

void obj_slice::on_step() {
  engine::Room& r = room();
  const ViewTerms v = view_terms(r);
  if (const runner::obj_player_die* body = r.first<runner::obj_player_die>()) {
    const double target = body->y - (v.portrait ? kSliceAboveBodyPortrait : kSliceAboveBodyLandscape);
    // A gap of 100 px closes by 10 in the first frame and by 9 in the next. Without a body y stays
    // where it is.
    y += (target - y) * kSliceEase;
  }
  x = v.CX;
}

void obj_slice::on_draw(engine::Canvas& canvas) {
  if (m != 1) return;
  engine::Room& r = room();
  const runner::obj_game* g = runner::controller(r);
  if (const engine::Sprite* s = runner::sprite(r, "s_high_score"))
    canvas.draw_sprite(*s, 0, x, y, kSliceScale, kSliceScale);
  if (!g) return;
  engine::TextStyle style;
  style.font = &g->fonts.font_big;
  style.halign = engine::HAlign::center;
  style.xscale = style.yscale = kSliceScale;
  // The cast drops the fraction, so a distance of 812.9 reads 812.
  canvas.draw_text(x, y + kSliceTextBelow,
                   runner::star_glyph(g->run.star) + std::to_string(static_cast<long long>(g->run.distance)),
                   style);
}

}  // namespace frontend
