// The placement rules that hold for every cell of the library: what must stand around the
// platforms, pools, spikes, poppers, cannons, mines and leapers, and no slit of sky boxed in
// by the ground.
#include <optional>

#include "chunks/check.h"

namespace chunks {

namespace {

// The value other fits neither question, so a rule that asks for solid and a rule that asks for
// open both fail on it.
enum class Side { open, solid, other };

// Answers what stands at a cell, also for positions beyond the grid's edges, so the rules can ask
// about neighbours without testing bounds first.
struct Around {
  const Grid& g;
  const Fills& fills;
  std::optional<ChunkNameParts> parts;

  // Beyond the first or last column stands the neighbouring chunk's joint column: open
  // above its surface (and inside the tunnel), ground below.
  Side outside(int row, int height) const {
    // Beside a tunnel, rows 7 to 16 are the roof and rows 25 and below the floor. That leaves rows
    // 1 to 6 above the roof and 17 to 24 inside the tunnel open.
    if (height == kTunnelHeight) {
      if (row >= 7 && row <= 16) return Side::solid;
      if (row >= 25) return Side::solid;
      return Side::open;
    }
    return row < surface_row(height) ? Side::open : Side::solid;
  }
  // The row limits come before the column limits, so a corner outside the grid is decided by its
  // row. Without a parsed name the neighbour's height is unknown, and cells beyond the sides count
  // as other.
  Side at(int row, int col) const {
    if (row < kFirstRow) return Side::open;  // the room above the grid is free
    if (row > kLastRow) return Side::solid;
    if (col < 0) return parts ? outside(row, parts->start) : Side::other;
    if (col >= g.columns()) return parts ? outside(row, parts->end) : Side::other;
    if (fills.solid(row, col)) return Side::solid;
    if (fills.clear(row, col)) return Side::open;
    return Side::other;
  }
  // Nothing at all there: what a platform needs above it.
  bool empty(int row, int col) const {
    if (row < kFirstRow) return true;
    // Beyond the sides there is no grid to read, so the neighbour's assumed joint column decides.
    // Inside, the test uses the fills' open instead of the clear that at() uses.
    if (col < 0 || col >= g.columns()) return at(row, col) == Side::open;
    return fills.open(row, col);
  }
  bool open(int row, int col) const { return at(row, col) == Side::open; }
  bool solid(int row, int col) const { return at(row, col) == Side::solid; }
};

// The back fill the game lays behind the world: under every underside (14, 19) down to
// the next solid piece or pool surface (or the room's bottom), and under every block of
// the second families down to the solid piece below it.
std::vector<bool> back_fill(const Grid& g) {
  std::vector<bool> back(static_cast<std::size_t>(g.columns() * kGridRows), false);
  auto mark = [&](int row, int col) {
    back[static_cast<std::size_t>((row - kFirstRow) * g.columns() + col)] = true;
  };
  for (int col = 0; col < g.columns(); ++col) {
    for (int r = kFirstRow; r <= kLastRow; ++r) {
      const Cell k = g.at(r, col);
      if (k == 14 || k == 19) {
        for (int below = r + 1;
             below <= kLastRow && !is_piece_solid(g.at(below, col)) && !is_liquid_surface(g.at(below, col));
             ++below)
          mark(below, col);
      } else if (is_block_family(k)) {
        int piece = r + 1;
        while (piece <= kLastRow && !is_piece_solid(g.at(piece, col))) ++piece;
        if (piece <= kLastRow)
          for (int below = r + 1; below < piece; ++below) mark(below, col);
      }
    }
  }
  return back;
}

// A column of cells that show the sky, boxed in on all four sides by the ground, its back
// fill or a pool, reads as a crack or a hole through solid ground: a player sees a stripe
// of sky where there should be earth. Caves wider than a column are play space.
void check_slits(const std::string& name, const Grid& g, const Around& a, std::vector<Finding>& out) {
  const std::vector<bool> back = back_fill(g);
  auto backed = [&](int row, int col) {
    return g.inside(row, col) && back[static_cast<std::size_t>((row - kFirstRow) * g.columns() + col)];
  };
  auto sky = [&](int row, int col) {
    return g.inside(row, col) && a.fills.clear(row, col) && !backed(row, col);
  };
  auto closed = [&](int row, int col) {
    if (a.solid(row, col) || backed(row, col)) return true;
    return g.inside(row, col) && (a.fills.liquid(row, col) != 0 || is_liquid_surface(g.at(row, col)));
  };
  for (int col = 0; col < g.columns(); ++col) {
    for (int r = kFirstRow; r <= kLastRow; ++r) {
      if (!sky(r, col) || !closed(r, col - 1) || !closed(r, col + 1)) continue;
      int end = r;
      while (sky(end + 1, col) && closed(end + 1, col - 1) && closed(end + 1, col + 1)) ++end;
      if (closed(r - 1, col) && closed(end + 1, col)) {
        const std::string what =
            r == end
                ? "a one-column pin-hole boxed in by the ground shows the sky"
                : "a one-column slit boxed in by the ground shows the sky down to row " + std::to_string(end);
        out.push_back({name, "slit", what, col, r});
      }
      r = end;
    }
  }
}

}  // namespace

void check_placement(const std::string& name, const Grid& g, const Fills& fills,
                     std::optional<ChunkNameParts> parts, std::vector<Finding>& out) {
  const Around a{g, fills, parts};
  auto bad = [&](int row, int col, const std::string& why) { out.push_back({name, "place", why, col, row}); };
  for (int col = 0; col < g.columns(); ++col) {
    for (int r = kFirstRow; r <= kLastRow; ++r) {
      const Cell k = g.at(r, col);
      switch (k) {
        case 20:
          if (!a.empty(r - 1, col)) bad(r, col, "a platform has nothing above it");
          break;
        case 37:
          if (!a.solid(r - 1, col) || !a.open(r + 1, col))
            bad(r, col, "a hanging popper needs a solid above and room below");
          break;
        case 27:
        case 36:
          if (!a.solid(r, col + 1) || !a.open(r, col - 1))
            bad(r, col, "a left-face hazard needs a solid to its right and room to its left");
          break;
        case 28:
        case 35:
          if (!a.solid(r + 1, col) || !a.open(r - 1, col))
            bad(r, col, "a floor hazard needs a solid below and room above");
          break;
        case 30:
        case 38:
          if (!a.solid(r, col - 1) || !a.open(r, col + 1))
            bad(r, col, "a right-face hazard needs a solid to its left and room to its right");
          break;
        case 31:
        case 32:
        case 50:
        case 51:
          if (!a.solid(r + 1, col) || !a.open(r - 1, col) || !a.open(r, col - 1) || !a.open(r, col + 1))
            bad(r, col, "a cannon stands on a solid with room above and beside it");
          break;
        case 33:
          if (!a.open(r - 1, col) || !a.open(r + 1, col) || !a.open(r, col - 1) || !a.open(r, col + 1))
            bad(r, col, "a floating mine has room on all four sides");
          break;
        case 39:
        case 40: {
          const bool between = is_liquid_surface(g.at(r, col - 1)) && is_liquid_surface(g.at(r, col + 1));
          if (!between && fills.liquid(r, col) == 0) bad(r, col, "a leaper stands in a pool");
          break;
        }
        default:
          break;
      }
    }
  }
  // Pools: each strip of one liquid in its row ends against a solid, a fill, a leaper or
  // the liquid body of the next column.
  for (int r = kFirstRow; r <= kLastRow; ++r) {
    for (int col = 0; col < g.columns(); ++col) {
      const Cell k = g.at(r, col);
      if (!is_liquid_surface(k) || g.at(r, col - 1) == k) continue;
      int end = col;
      while (g.at(r, end + 1) == k) ++end;
      auto closed = [&](int c) {
        return a.solid(r, c) || is_leaper(g.at(r, c)) ||
               (c >= 0 && c < g.columns() && fills.liquid(r, c) != 0);
      };
      if (!closed(col - 1) || !closed(end + 1)) bad(r, col, "a pool's surface strip ends in open space");
    }
  }
  check_slits(name, g, a, out);
}

// Counts, for each habit, the cells it concerns and those that follow it. Exceptions raise no
// finding, and a habit with no cells still appears in the result with both counts at 0.
std::vector<Habit> habits(const std::vector<const Grid*>& grids) {
  // The position in this list is the index passed to count below, so a new entry in the middle
  // shifts the numbers of those after it.
  std::vector<Habit> h = {
      {"12 with nothing written directly under it"},
      {"14 open below, or over a hazard, pool, mine or marker"},
      {"15 open above, or under a pool surface"},
      {"16 with nothing written directly under it"},
      {"17 with nothing written directly under it"},
      {"18 on a solid cell"},
      {"19 open below, or over a hanging hazard or pool"},
      {"25 with its eight neighbours open"},
      {"26 with a solid above and room below"},
      {"34 with room on its four sides"},
      {"45 and 47 between mass cells in their row"},
  };
  auto count = [&](std::size_t i, bool ok) {
    ++h[i].cells;
    if (ok) ++h[i].follow;
  };
  for (const Grid* gp : grids) {
    const Grid& g = *gp;
    const Fills f(g);
    // Rows above the grid are free, so a piece in row 1 has open space over it.
    auto open = [&](int r, int c) { return r < kFirstRow || f.open(r, c); };
    // Accepts open space or one of the named things in the cell below; ordinary solid ground there
    // breaks the habit.
    auto under_ok = [&](int r, int c) {
      const Cell b = g.at(r + 1, c);
      return open(r + 1, c) || is_hazard(b) || is_liquid_surface(b) || b == 33 || b == kLeapMarker;
    };
    for (int c = 0; c < g.columns(); ++c) {
      for (int r = kFirstRow; r <= kLastRow; ++r) {
        const Cell k = g.at(r, c);
        const Cell below = g.at(r + 1, c);
        switch (k) {
          case 12:
            // Asks for a blank written cell, not for open space, so a fill below still follows the
            // habit. Kinds 16 and 17 are counted the same way.
            count(0, below == kCellNone);
            break;
          case 14:
            count(1, under_ok(r, c));
            break;
          case 15:
            count(2, open(r - 1, c) || is_liquid_surface(g.at(r - 1, c)));
            break;
          case 16:
            count(3, below == kCellNone);
            break;
          case 17:
            count(4, below == kCellNone);
            break;
          case 18:
            // The bottom row counts as supported, because there is no grid row below it to ask.
            count(5, r == kLastRow || f.solid(r + 1, c));
            break;
          case 19:
            // Narrower than the rule for 14: of the hazards, just the hanging kinds 26 and 37 are
            // accepted below.
            count(6, open(r + 1, c) || below == 26 || below == 37 || is_liquid_surface(below));
            break;
          case 25: {
            bool all = true;
            // The cell itself is skipped, and neighbours beyond the first or last column are left
            // out, so in column 0 five cells are tested instead of eight.
            for (int dr = -1; dr <= 1; ++dr)
              for (int dc = -1; dc <= 1; ++dc)
                if ((dr || dc) && c + dc >= 0 && c + dc < g.columns()) all = all && open(r + dr, c + dc);
            count(7, all);
            break;
          }
          case 26:
            count(8, f.solid(r - 1, c) && open(r + 1, c));
            break;
          case 34:
            count(9, open(r - 1, c) && open(r + 1, c) && open(r, c - 1) && open(r, c + 1));
            break;
          case 45:
          case 47: {
            // Both neighbours must belong to the mass. Kind 44 counts as a neighbour here but is
            // not itself counted for this habit.
            auto mass = [&](Cell n) { return n == 44 || n == 45 || n == 47; };
            count(10, mass(g.at(r, c - 1)) && mass(g.at(r, c + 1)));
            break;
          }
          default:
            break;
        }
      }
    }
  }
  return h;
}

}  // namespace chunks
