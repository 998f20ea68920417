#pragma once
// A chunk as its whole grid: 30 rows (1 at the top) by its columns, one kind or -4 per
// cell, and what the fills make of the cells a chunk leaves empty. The delta form the
// streamer runs is compiled from this; the checker, the formatter and the crossing proof
// all read it.

#include <string>
#include <vector>

#include "chunks/chunk.h"

namespace chunks {

inline constexpr int kFirstRow = 1;
inline constexpr int kLastRow = 30;
inline constexpr int kGridRows = kLastRow - kFirstRow + 1;

// The five heights chunks join at, and the row of the ground's top at each.
inline constexpr std::array<int, 5> kJointHeights = {224, 352, 480, 608, 736};
inline constexpr int kTunnelHeight = 736;
inline constexpr int surface_row(int height) {
  return height / 32 + 2;
}

// What the game makes of a kind, as far as the layout is concerned.
bool is_piece_solid(Cell k);   // a terrain piece: floors, ceilings and walls (platforms too)
bool is_rule_solid(Cell k);    // solid for the placement rules: terrain pieces but platforms
bool is_fill_block(Cell k);    // fills its column with dirt or stone down to the next piece
bool is_block_family(Cell k);  // backed down to the next piece, or filled solid without one
bool is_liquid_surface(Cell k);
bool is_hazard(Cell k);  // spikes, poppers, mines and leapers
bool is_cannon(Cell k);
bool is_leaper(Cell k);
inline constexpr Cell kCoin = 25;
inline constexpr Cell kLeapMarker = 34;
inline constexpr Cell kWaterSurface = 21;  // also the pool a leaper makes where it rests

class Grid {
 public:
  Grid() = default;
  explicit Grid(int columns)
      : columns_(columns), cells_(static_cast<std::size_t>(columns * kGridRows), kCellNone) {}

  int columns() const { return columns_; }
  bool inside(int row, int col) const {
    return row >= kFirstRow && row <= kLastRow && col >= 0 && col < columns_;
  }
  // Cells outside the grid read as empty.
  Cell at(int row, int col) const { return inside(row, col) ? cells_[index(row, col)] : kCellNone; }
  void set(int row, int col, Cell k) {
    if (inside(row, col)) cells_[index(row, col)] = k;
  }
  bool operator==(const Grid&) const = default;

 private:
  std::size_t index(int row, int col) const {
    return static_cast<std::size_t>((row - kFirstRow) * columns_ + col);
  }
  int columns_ = 0;
  std::vector<Cell> cells_;
};

// The cells a grid leaves empty that a fill covers: solid fill below a fill block (and
// below a block with nothing under it), liquid below a pool surface.
class Fills {
 public:
  explicit Fills(const Grid& g);
  bool solid_fill(int row, int col) const { return flag(solid_, row, col); }
  // The liquid kind whose body covers the cell, or 0.
  Cell liquid(int row, int col) const;
  // Solid for the placement rules: a solid cell or a solid fill.
  bool solid(int row, int col) const;
  // Nothing there: an empty cell that no fill covers.
  bool open(int row, int col) const;
  // Room for the runner and for what stands beside a hazard: no solid and no liquid
  // (a coin, a mine or another hazard may stand there).
  bool clear(int row, int col) const;

 private:
  bool flag(const std::vector<bool>& v, int row, int col) const;
  const Grid* grid_;
  std::vector<bool> solid_;
  std::vector<Cell> liquid_;
};

// Column k of a chunk: its cases 0 to k applied in order to a column of empty rows.
std::vector<std::array<Cell, kRows>> columns_of(const Chunk& c);

// The delta form of a grid: case 0 writes all 30 rows, every later case only the rows that
// change, and a column that changes nothing has no case.
Chunk compile(const std::string& name, const Grid& g);

// The grid a chunk's cases describe.
Grid grid_of(const Chunk& c);

}  // namespace chunks
