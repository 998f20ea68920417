#include "proof/world.h"

#include <algorithm>
#include <cmath>

namespace proof {

namespace {

constexpr double kHalf = 16;
constexpr double kTileEdge = 1e-6;  // the tile layers count a point this close to an edge as on it
// Every lethal box is taken this much larger: the proof keeps clear of a hazard's edge by a
// pixel, so rounding in the game's own sums can never decide a crossing.
constexpr double kHazardMargin = 1;
constexpr int kTunnelRoofTop = 7;
constexpr int kTunnelStone = 10;
constexpr int kTunnelWall = 15;
constexpr int kCeilingEdge = 16;
constexpr int kTunnelFloor = 25;
constexpr int kStoneDepth = 5;  // the stone line's usual depth under a joint's surface
constexpr Cell kWatchingLeaper = 39;

Box grown(Box b) {
  return {b.left - kHazardMargin, b.top - kHazardMargin, b.right + kHazardMargin, b.bottom + kHazardMargin};
}

Box placed(const Shape& s, double x, double y) {
  return {s.left + x, s.top + y, s.right + x, s.bottom + y};
}

}  // namespace

Grid joint_ground(int height, int columns, bool start_floor) {
  Grid g(columns);
  for (int c = 0; c < columns; ++c) {
    if (height == kTunnelHeight) {
      g.set(kTunnelRoofTop, c, 12);
      g.set(kTunnelStone, c, 17);
      g.set(kTunnelWall, c, 18);
      g.set(kCeilingEdge, c, 19);
      g.set(kTunnelFloor, c, 17);
    } else {
      const int s = surface_row(height);
      g.set(s, c, 12);
      g.set(start_floor ? runner::kStartStoneRow : s + kStoneDepth, c, 17);
    }
  }
  return g;
}

double standing_y(int height) {
  const int floor_row = height == kTunnelHeight ? kTunnelFloor : surface_row(height);
  return row_y(floor_row) - 2 * kHalf;
}

SimWorld::SimWorld(std::vector<Segment> segments, const ShapeTable& shapes)
    : segments_(std::move(segments)), runner_(shapes.runner) {
  int last = 0;
  first_ = segments_.empty() ? 0 : segments_.front().first_column;
  for (const Segment& s : segments_) {
    first_ = std::min(first_, s.first_column);
    last = std::max(last, s.first_column + s.grid.columns());
  }
  Grid all(last - first_);
  for (const Segment& s : segments_)
    for (int c = 0; c < s.grid.columns(); ++c)
      for (int r = kFirstRow; r <= kLastRow; ++r) all.set(r, s.first_column - first_ + c, s.grid.at(r, c));
  const int n = all.columns();
  solid_.assign(static_cast<std::size_t>(n), 0);
  fills_.assign(static_cast<std::size_t>(n), {});
  lethal_.assign(static_cast<std::size_t>(n), {});
  for (int c = 0; c < n; ++c) {
    auto& spans = fills_[static_cast<std::size_t>(c)];
    for (int r = kFirstRow; r <= kLastRow; ++r) {
      const Cell k = all.at(r, c);
      if (is_piece_solid(k)) solid_[static_cast<std::size_t>(c)] |= 1u << r;
      int below = r + 1;
      while (below <= kLastRow && !is_piece_solid(all.at(below, c))) ++below;
      const double y = row_y(r);
      // The fills lay 32 px tiles from the piece's centre down (the block fill from half a
      // cell lower) until the next piece, or to the room's bottom.
      auto to_bottom = [&](double from) {
        return from + kColumn * std::ceil((kRoomHeight - from) / kColumn);
      };
      if (is_fill_block(k)) {
        spans.emplace_back(y, below <= kLastRow ? row_y(below) : to_bottom(y));
      } else if (is_block_family(k) && below > kLastRow) {
        spans.emplace_back(y + kHalf, to_bottom(y + kHalf));
      }
    }
  }
  for (int c = 0; c < n; ++c) {
    const double x = kColumn * (c + first_);
    for (int r = kFirstRow; r <= kLastRow; ++r) {
      const Cell k = all.at(r, c);
      const double y = row_y(r);
      if (is_cannon(k)) {
        cannons_.push_back({k, x, y});
        continue;
      }
      if (k == kLeapMarker) markers_.push_back(placed(shapes.marker, x, y));
      if (k == kWatchingLeaper) {
        leapers_.push_back({x, y});
        if (auto water = shapes.lethal.find(kWaterSurface); water != shapes.lethal.end())
          add_lethal(grown(placed(water->second, x, y)));
        continue;
      }
      auto it = shapes.lethal.find(k);
      if (it == shapes.lethal.end()) continue;
      // Of two surfaces of one liquid stacked in a column only the upper one stays.
      if (is_liquid_surface(k) && all.at(r - 1, c) == k) continue;
      add_lethal(grown(placed(it->second, x, y)));
      if (is_leaper(k)) {
        // A leaper rises until a marker or a solid piece is just above it: the whole height
        // up to that cell, at every angle of its turn, is kept clear.
        int stop = r - 1;
        while (stop >= kFirstRow && !is_piece_solid(all.at(stop, c)) && all.at(stop, c) != kLeapMarker)
          --stop;
        const double top = stop >= kFirstRow ? row_y(stop) : 0;
        Box sweep = placed(shapes.leaper_turning, x, y);
        sweep.top = std::min(sweep.top, top);
        add_lethal(grown(sweep));
        // The liquid piece it makes where it rests.
        if (auto water = shapes.lethal.find(kWaterSurface); water != shapes.lethal.end())
          add_lethal(grown(placed(water->second, x, y)));
      }
    }
  }
}

void SimWorld::add_lethal(Box b) {
  const int lo = static_cast<int>(std::floor((b.left + kHalf) / kColumn));
  const int hi = static_cast<int>(std::floor((b.right + kHalf) / kColumn));
  for (int c = lo; c <= hi; ++c) {
    const int i = c - first_;
    if (i >= 0 && i < static_cast<int>(lethal_.size())) lethal_[static_cast<std::size_t>(i)].push_back(b);
  }
}

bool SimWorld::solid_cell(int col, int row) const {
  const int i = col - first_;
  if (i < 0 || i >= static_cast<int>(solid_.size()) || row < kFirstRow || row > kLastRow) return false;
  return (solid_[static_cast<std::size_t>(i)] >> row) & 1u;
}

bool SimWorld::solid(const Box& b) const {
  const int c_lo = static_cast<int>(std::floor((b.left - kHalf) / kColumn)) + 1;
  const int c_hi = static_cast<int>(std::ceil((b.right + kHalf) / kColumn)) - 1;
  const int r_lo = static_cast<int>(std::floor((b.top - kRowTop - kHalf) / kColumn)) + 1;
  const int r_hi = static_cast<int>(std::ceil((b.bottom - kRowTop + kHalf) / kColumn)) - 1;
  for (int c = c_lo; c <= c_hi; ++c) {
    for (int r = std::max(r_lo, kFirstRow); r <= std::min(r_hi, kLastRow); ++r) {
      if (!solid_cell(c, r)) continue;
      const double x = kColumn * c, y = row_y(r);
      const Box piece{-kHalf + x, -kHalf + y, kHalf + x, kHalf + y};
      if (piece.overlaps(b)) return true;
    }
  }
  return false;
}

bool SimWorld::fill_at(double px, double py) const {
  const int c = static_cast<int>(std::floor((px + kHalf + kTileEdge) / kColumn));
  const int i = c - first_;
  if (i < 0 || i >= static_cast<int>(fills_.size())) return false;
  const double x = kColumn * c;
  if (!(x - kHalf - kTileEdge <= px && px < x + kHalf - kTileEdge)) return false;
  for (const auto& [y0, y1] : fills_[static_cast<std::size_t>(i)])
    if (y0 - kTileEdge <= py && py < y1 - kTileEdge) return true;
  return false;
}

bool SimWorld::marker_or_solid(const Box& b) const {
  for (const Box& m : markers_)
    if (m.overlaps(b)) return true;
  return solid(b);
}

bool SimWorld::lethal(const Box& b) const {
  const int lo = static_cast<int>(std::floor((b.left + kHalf) / kColumn));
  const int hi = static_cast<int>(std::floor((b.right + kHalf) / kColumn));
  for (int c = lo; c <= hi; ++c) {
    const int i = c - first_;
    if (i < 0 || i >= static_cast<int>(lethal_.size())) continue;
    for (const Box& h : lethal_[static_cast<std::size_t>(i)])
      if (h.overlaps(b)) return true;
  }
  return false;
}

}  // namespace proof
