#include "frontend/view_terms.h"

#include "runner/game.h"

namespace frontend {

ViewTerms view_terms(const engine::Room& room) {
  const engine::View& view = room.view(1);
  ViewTerms v;
  v.L = view.x;
  v.T = view.y;
  v.W = view.w;
  v.H = view.h;
  v.B = v.T + v.H;
  v.CX = v.L + v.W / 2;
  v.portrait = runner::game(room).port == 1;
  return v;
}

double bottom_rest(const ViewTerms& v) {
  return v.B - (v.portrait ? kBottomRestPortrait : kBottomRestLandscape);
}

double row_slot(const ViewTerms& v, int count, int index) {
  return v.CX + (index - (count - 1) / 2.0) * kRowPitch;
}

}  // namespace frontend
