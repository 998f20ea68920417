/*
 * Sorts collision boxes into a flat grid of square cells, so that a probe looks only at entries
 * near it. build() gathers the boxes, picks a cell size and fills start_ and items_ by counting
 * first and placing after. Boxes that are not finite or span too many cells go to wide_, which
 * visit() passes on for every query.
 */
#include "engine/core/probe_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kCell = 64;
constexpr int kMaxCells = 1 << 16;
constexpr int kMaxCellsPerEntry = 64;

// NaN never equals itself, so without this an unmoved box with a NaN edge would count as moved.
bool same(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

void ProbeGrid::build(const std::vector<std::vector<Instance*>>& members, const Box& area) {
  entries_.clear();
  wide_.clear();
  items_.clear();
  start_.clear();
  cols_ = rows_ = 0;
  cell_ = kCell;
  double left = 0, top = 0, right = 0, bottom = 0;
  bool any = false;
  for (const auto& bucket : members) {
    for (Instance* i : bucket) {
      Box b;
      if (!i->box_at(i->x, i->y, b)) continue;
      entries_.push_back({b, i});
      if (!b.finite()) continue;
      left = any ? std::min(left, b.left) : b.left;
      top = any ? std::min(top, b.top) : b.top;
      right = any ? std::max(right, b.right) : b.right;
      bottom = any ? std::max(bottom, b.bottom) : b.bottom;
      any = true;
    }
  }
  // With no finite box there are no bounds to divide; cols_ stays 0, which makes visit() stop
  // after wide_.
  if (!any) {
    for (std::uint32_t e = 0; e < entries_.size(); ++e) wide_.push_back(e);
    return;
  }
  left = std::max(left, area.left);
  top = std::max(top, area.top);
  // The outer max keeps the extent from turning negative when every box lies beyond the area's
  // right edge; one column remains.
  right = std::max(left, std::min(right, area.right));
  bottom = std::max(top, std::min(bottom, area.bottom));
  x0_ = left;
  y0_ = top;
  // Coarser cells for a world spread wide.
  for (;;) {
    const double cols = std::floor((right - left) / cell_) + 1, rows = std::floor((bottom - top) / cell_) + 1;
    if (cols * rows <= kMaxCells) {
      cols_ = static_cast<int>(cols);
      rows_ = static_cast<int>(rows);
      break;
    }
    // A spread of 64000 by 64000 gives 1001 x 1001 cells at size 64, and first fits at 256 with
    // 251 x 251 = 63001.
    cell_ *= 2;
  }
  const auto cells = static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_);
  start_.assign(cells + 1, 0);
  // Counted first, then placed: one flat list, cell by cell.
  spans_.assign(entries_.size(), Span{0, -1, 0, -1});
  for (std::uint32_t e = 0; e < entries_.size(); ++e) {
    const Box& b = entries_[e].box;
    if (!b.finite()) {
      wide_.push_back(e);
      continue;
    }
    const Span sp{column(b.left), column(b.right), row(b.top), row(b.bottom)};
    if ((sp.c1 - sp.c0 + 1) * (sp.r1 - sp.r0 + 1) > kMaxCellsPerEntry) {
      wide_.push_back(e);
      continue;
    }
    spans_[e] = sp;
    for (int r = sp.r0; r <= sp.r1; ++r)
      for (int c = sp.c0; c <= sp.c1; ++c) ++start_[static_cast<std::size_t>(r * cols_ + c) + 1];
  }
  // Running sums turn counts into offsets: counts 2, 0, 3 are held as 0, 2, 0, 3 and become 0, 2,
  // 2, 5.
  for (std::size_t k = 0; k < cells; ++k) start_[k + 1] += start_[k];
  items_.resize(start_[cells]);
  fill_.assign(start_.begin(), start_.end() - 1);
  for (std::uint32_t e = 0; e < entries_.size(); ++e) {
    // Wide entries kept the empty span (0 to -1), so both loops skip them.
    const Span& sp = spans_[e];
    for (int r = sp.r0; r <= sp.r1; ++r)
      for (int c = sp.c0; c <= sp.c1; ++c) items_[fill_[static_cast<std::size_t>(r * cols_ + c)]++] = e;
  }
}

bool ProbeGrid::matches_instances() const {
  for (const Entry& e : entries_) {
    Box b;
    if (!e.inst->alive() || !e.inst->box_at(e.inst->x, e.inst->y, b)) return false;
    if (!same(b.left, e.box.left) || !same(b.right, e.box.right) || !same(b.top, e.box.top) ||
        !same(b.bottom, e.box.bottom))
      return false;
  }
  return true;
}

}  // namespace engine
