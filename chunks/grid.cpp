/*
 * Sorts cell kinds into the classes the layout rules use, works out which empty cells a fill
 * covers, and converts between a grid and its delta form. Fills is computed once, column by
 * column, in its constructor; its queries then combine the stored fills with the grid's own cells.
 * compile keeps the changes from column to column, and columns_of replays them, which grid_of uses
 * to get the grid back.
 */
#include "chunks/grid.h"

namespace chunks {

namespace {

bool in(Cell k, std::initializer_list<Cell> list) {
  for (Cell c : list)
    if (c == k) return true;
  return false;
}

}  // namespace

bool is_piece_solid(Cell k) {
  return (k >= 12 && k <= 20) || in(k, {43, 44, 45, 47});
}
bool is_rule_solid(Cell k) {
  // Kind 20 is the one difference: it stops a fill from above, yet does not count as solid for
  // placement.
  return is_piece_solid(k) && k != 20;
}
bool is_fill_block(Cell k) {
  return in(k, {12, 16, 17});
}
bool is_block_family(Cell k) {
  return in(k, {43, 44, 45, 47});
}
bool is_liquid_surface(Cell k) {
  return in(k, {21, 23});
}
bool is_hazard(Cell k) {
  return in(k, {26, 27, 28, 30, 33, 35, 36, 37, 38, 39, 40});
}
bool is_cannon(Cell k) {
  return in(k, {31, 32, 50, 51});
}
bool is_leaper(Cell k) {
  return in(k, {39, 40});
}

// Keeps a pointer to `g`, which must outlive this object. Later changes to the grid do not reach
// the stored fills.
Fills::Fills(const Grid& g)
    : grid_(&g),
      solid_(static_cast<std::size_t>(g.columns() * kGridRows), false),
      liquid_(static_cast<std::size_t>(g.columns() * kGridRows), 0) {
  auto idx = [&](int row, int col) {
    return static_cast<std::size_t>((row - kFirstRow) * g.columns() + col);
  };
  for (int col = 0; col < g.columns(); ++col) {
    for (int r = kFirstRow; r <= kLastRow; ++r) {
      const Cell k = g.at(r, col);
      if (is_fill_block(k)) {
        // A kind 12 in row 10 over a piece in row 14 fills rows 11 to 13.
        for (int below = r + 1; below <= kLastRow && !is_piece_solid(g.at(below, col)); ++below)
          solid_[idx(below, col)] = true;
      } else if (is_block_family(k)) {
        // Here the whole column below counts, not just the next cell: one piece anywhere below
        // means no fill at all. With none, a block in row 20 fills rows 21 to 30.
        bool piece_below = false;
        for (int below = r + 1; below <= kLastRow; ++below)
          piece_below = piece_below || is_piece_solid(g.at(below, col));
        if (!piece_below)
          for (int below = r + 1; below <= kLastRow; ++below) solid_[idx(below, col)] = true;
      }
    }
    // Liquid needs a second pass, since it yields to solid fill and the column's solid fill must
    // be complete first.
    for (int r = kFirstRow; r <= kLastRow; ++r) {
      const Cell k = g.at(r, col);
      if (!is_liquid_surface(k)) continue;
      for (int below = r + 1; below <= kLastRow && !is_piece_solid(g.at(below, col)); ++below) {
        // A cell already claimed keeps its liquid, so the upper of two surfaces wins.
        if (!solid_[idx(below, col)] && liquid_[idx(below, col)] == 0) liquid_[idx(below, col)] = k;
      }
    }
  }
}

bool Fills::flag(const std::vector<bool>& v, int row, int col) const {
  if (!grid_->inside(row, col)) return false;
  return v[static_cast<std::size_t>((row - kFirstRow) * grid_->columns() + col)];
}

Cell Fills::liquid(int row, int col) const {
  if (!grid_->inside(row, col)) return 0;
  return liquid_[static_cast<std::size_t>((row - kFirstRow) * grid_->columns() + col)];
}

bool Fills::solid(int row, int col) const {
  return is_rule_solid(grid_->at(row, col)) || solid_fill(row, col);
}

bool Fills::open(int row, int col) const {
  return grid_->at(row, col) == kCellNone && !solid_fill(row, col) && liquid(row, col) == 0;
}

bool Fills::clear(int row, int col) const {
  const Cell k = grid_->at(row, col);
  // The piece test is not covered by solid(): it is what excludes kind 20.
  return !solid(row, col) && !is_piece_solid(k) && !is_liquid_surface(k) && liquid(row, col) == 0;
}

std::vector<std::array<Cell, kRows>> columns_of(const Chunk& c) {
  std::vector<std::array<Cell, kRows>> out;
  ChunkState s;
  s.creator.fill(kCellNone);
  // The state is carried from step to step, so a step without a case repeats the column before it.
  for (int k = 0; k < c.case_lenght; ++k) {
    s.step = k;
    c.run(s);
    out.push_back(s.creator);
  }
  return out;
}

Chunk compile(const std::string& name, const Grid& g) {
  Chunk chunk;
  chunk.name = name;
  chunk.case_lenght = g.columns();
  for (int col = 0; col < g.columns(); ++col) {
    Case c;
    c.column = col;
    for (int r = kFirstRow; r <= kLastRow; ++r) {
      const Cell k = g.at(r, col);
      // Empty cells are written too: a kind that ends at column 7 needs a write of the empty kind
      // at column 8 to clear it.
      if (col == 0 || k != g.at(r, col - 1)) c.writes.emplace_back(r, k);
    }
    if (!c.writes.empty()) chunk.cases.push_back(std::move(c));
  }
  return chunk;
}

Grid grid_of(const Chunk& c) {
  Grid g(c.case_lenght);
  const auto cols = columns_of(c);
  for (int col = 0; col < c.case_lenght; ++col)
    for (int r = kFirstRow; r <= kLastRow; ++r)
      g.set(r, col, cols[static_cast<std::size_t>(col)][static_cast<std::size_t>(r)]);
  return g;
}

}  // namespace chunks
