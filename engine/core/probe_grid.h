#pragma once
// The instances' collision boxes sorted into square cells, for probes asked while the world
// holds still (Room::hold_still). Built from the boxes as they stand; the room throws it
// away whenever an instance is made, destroyed or changed.

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/instance.h"

namespace engine {

class ProbeGrid {
 public:
  struct Entry {
    Box box;
    Instance* inst = nullptr;
  };

  // Sorts the shapes of the live instances (by exact type) into cells over `area`; shapes
  // beyond it go into its border cells.
  void build(const std::vector<std::vector<Instance*>>& members, const Box& area);
  // Calls f(entry) for every entry whose cells meet `q` (some more than once); every entry
  // whose box overlaps or contains a point of `q` is among them. `q` must be finite.
  template <class F>
  void visit(const Box& q, F&& f) const {
    for (std::uint32_t e : wide_) f(entries_[e]);
    if (cols_ == 0) return;
    const int c0 = column(q.left), c1 = column(q.right);
    const int r0 = row(q.top), r1 = row(q.bottom);
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        const auto cell = static_cast<std::size_t>(r * cols_ + c);
        for (std::uint32_t k = start_[cell]; k < start_[cell + 1]; ++k) f(entries_[items_[k]]);
      }
    }
  }
  // Whether every entry still has its instance's current box (the world held still).
  bool matches_instances() const;

 private:
  int column(double x) const {
    const double c = std::floor((x - x0_) / cell_);
    return c <= 0 ? 0 : c >= cols_ - 1 ? cols_ - 1 : static_cast<int>(c);
  }
  int row(double y) const {
    const double r = std::floor((y - y0_) / cell_);
    return r <= 0 ? 0 : r >= rows_ - 1 ? rows_ - 1 : static_cast<int>(r);
  }
  struct Span {
    int c0, c1, r0, r1;
  };

  double x0_ = 0, y0_ = 0, cell_ = 64;
  int cols_ = 0, rows_ = 0;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> start_;  // per cell, into items_ (one more than the cells)
  std::vector<std::uint32_t> items_;  // entry indices, cell by cell
  std::vector<std::uint32_t> wide_;   // entries too large (or not finite) for the cells
  std::vector<Span> spans_;           // the cells of each gridded entry, while building
  std::vector<std::uint32_t> fill_;
};

}  // namespace engine
