/*
 * Tests one compiled chunk against the grid it came from and against its catalogue row, collecting
 * findings instead of stopping at the first. The rules share a context that holds the grid, the
 * fills derived from it, the parsed name and the output list. The name supplies the heights for
 * the two joint columns, so a name that cannot be parsed leaves the joints untested. The delta
 * rules look at the case list first and then replay it through the same call the game uses,
 * comparing each column with the grid.
 */
#include "chunks/check.h"

#include <algorithm>
#include <array>

#include "chunks/chunk_file.h"
#include "chunks/legend.h"

namespace chunks {

namespace {

// Both limits are allowed lengths; the message in check_delta repeats them as text and has to
// change with them.
constexpr int kMinColumns = 29;
constexpr int kMaxColumns = 93;
// Values no chunk writes, so that a column that depended on what was in the buffer before
// its case 0 shows up.
constexpr Cell kForeignValue = 1000;

// Row numbers grow downwards. Between the ceiling edge at 16 and the floor at 25 lie the eight
// free rows 17 to 24.
constexpr int kCeilingEdgeRow = 16;
constexpr int kTunnelFloorRow = 25;
// The roof's top must stand at exactly row 7 in a first column, while a last column may have it
// anywhere from row 7 to row 11.
constexpr int kFirstRoofTopRow = 7;
constexpr int kLowestRoofTopRow = 11;

// Cells a joint column may carry above its surface (or inside the tunnel), by chunk.
struct JointException {
  // Matched by full chunk name and by end; both row bounds are inclusive.
  std::string_view chunk;
  bool last_column;
  int first_row;
  int last_row;
};
constexpr std::array<JointException, 3> kJointExceptions = {{
    {"level_224_608_1", true, 7, 12},    // a block mass ends at the joint
    {"level_608_480_1", true, 11, 12},   // two spikes on the face of the last block
    {"level_736_608_3", false, 17, 17},  // a popper under the tunnel's ceiling edge
}};

// Holds references, so the name, grid, fills and output list must outlive it. A column or row of
// -1 in a finding means that it has no position.
struct Ctx {
  const std::string& name;
  const Grid& g;
  const Fills& fills;
  std::vector<Finding>& out;
  std::optional<ChunkNameParts> parts;
  void add(std::string rule, std::string message, int col = -1, int row = -1) const {
    out.push_back({name, std::move(rule), std::move(message), col, row});
  }
};

// The empty cell does not count as placed, so a caller that allows it has to test for it
// separately.
bool placed_kind(Cell k) {
  return k != kCellNone && symbol_of_kind(k).has_value();
}

void check_name(const Ctx& c) {
  if (!c.parts) {
    c.add("name", "not of the form level_<start>_<end>_<variant>");
    return;
  }
  auto joint = [](int h) {
    return std::find(kJointHeights.begin(), kJointHeights.end(), h) != kJointHeights.end();
  };
  if (!joint(c.parts->start) || !joint(c.parts->end)) c.add("name", "start and end must be joint heights");
  // Any other variant number passes just for the one full tutorial name, not for other chunks that
  // use the tutorial's variant.
  const bool regular = c.parts->variant >= 1 && c.parts->variant <= 4;
  if (!regular && c.name != kTutorialName) c.add("name", "variant must be 1 to 4 (or the tutorial chunk)");
}

void check_delta(const Ctx& c, const Chunk& k) {
  const int n = k.case_lenght;
  if (n < kMinColumns || n > kMaxColumns)
    c.add("delta", "case_lenght " + std::to_string(n) + " is outside 29 to 93");
  if (n != c.g.columns()) c.add("delta", "case_lenght differs from the grid's columns");
  // The remaining tests assume a case that fills the buffer at column 0, so they are skipped
  // without one.
  if (k.cases.empty() || k.cases.front().column != 0) {
    c.add("delta", "there is no case 0");
    return;
  }
  // Starting below 0 lets column 0 pass, and a repeated column is reported just like a descending
  // one.
  int previous = -1;
  // The kind each row holds after the cases so far. If row 22 got 12 at column 0 and a case at
  // column 5 writes 12 there again, that write changes nothing and is reported.
  std::array<Cell, kRows> held{};
  held.fill(kForeignValue);
  for (const Case& cs : k.cases) {
    if (cs.column <= previous) c.add("delta", "cases are not in ascending order", cs.column);
    if (cs.column >= n) c.add("delta", "a case beyond the last column never reaches the screen", cs.column);
    previous = cs.column;
    int last_row = 0;
    for (const auto& [row, kind] : cs.writes) {
      if (row < kFirstRow || row > kLastRow)
        c.add("delta", "writes row " + std::to_string(row), cs.column, row);
      if (row <= last_row) c.add("delta", "rows not ascending, or one written twice", cs.column, row);
      last_row = row;
      if (!placed_kind(kind) && kind != kCellNone)
        c.add("delta", "writes " + std::to_string(kind) + ", not a placed kind", cs.column, row);
      if (cs.column > 0 && held[static_cast<std::size_t>(row)] == kind)
        c.add("delta", "writes the kind the row already holds", cs.column, row);
      if (row >= kFirstRow && row <= kLastRow) held[static_cast<std::size_t>(row)] = kind;
    }
    // Later cases write just the changes, so a row left out here would keep whatever the previous
    // chunk put in the buffer.
    if (cs.column == 0 && static_cast<int>(cs.writes.size()) != kGridRows)
      c.add("delta", "case 0 must write all 30 rows", 0);
    if (cs.writes.empty()) c.add("delta", "a case that writes nothing", cs.column);
  }
  // Replayed over a buffer full of other values, step by step as the streamer calls it.
  ChunkState s;
  s.creator.fill(kForeignValue);
  // No real length, so the first call has to replace it.
  s.case_lenght = -1;
  // The state is carried from step to step and never cleared, because a column without a case must
  // show the column before it.
  for (int step = 0; step < n; ++step) {
    s.step = step;
    k.run(s);
    if (s.case_lenght != n) c.add("delta", "case_lenght not set on the call", step);
    // The state after the first call. Calling again with the same step must leave the cells as
    // they are.
    const ChunkState again = s;
    k.run(s);
    if (s.creator != again.creator)
      c.add("delta", "a second call with the same step changed the buffer", step);
    if (s.creator[0] != kForeignValue) c.add("delta", "row 0 was written", step, 0);
    for (int r = kFirstRow; r <= kLastRow; ++r) {
      if (s.creator[static_cast<std::size_t>(r)] != c.g.at(r, step)) {
        c.add("delta", "the replayed column differs from the grid", step, r);
        // One finding per column is enough; a wrong write would otherwise be reported for many
        // rows.
        break;
      }
    }
  }
  // Steps on both sides of the range, for 40 columns -3, -1, 40 and 41, must still set the length
  // but leave the last column's cells alone.
  for (int step : {-3, -1, n, n + 1}) {
    ChunkState t = s;
    t.case_lenght = -1;
    t.step = step;
    k.run(t);
    if (t.creator != s.creator) c.add("delta", "step " + std::to_string(step) + " wrote cells");
    if (t.case_lenght != n) c.add("delta", "step " + std::to_string(step) + " did not set case_lenght");
  }
}

// Excuses a row from the test for open cells and from nothing else; the surface, floor and ceiling
// tests still apply to it.
bool exception_row(const Ctx& c, bool last_column, int row) {
  for (const auto& e : kJointExceptions)
    if (e.chunk == c.name && e.last_column == last_column && row >= e.first_row && row <= e.last_row)
      return true;
  return false;
}

void check_ground_joint(const Ctx& c, int col, int height, bool last_column) {
  const int s = surface_row(height);
  const std::string where = last_column ? "last column" : "first column";
  // Stops at the first blocked row, so one tall obstacle gives one finding.
  for (int r = kFirstRow; r < s; ++r) {
    if (exception_row(c, last_column, r)) continue;
    if (!c.fills.open(r, col)) {
      c.add("joint", where + ": rows above the surface must be empty", col, r);
      break;
    }
  }
  // Kind 13 may lie on top of the ground, but then the 12 must follow directly below it.
  const Cell top = c.g.at(s, col);
  if (!(top == 12 || (top == 13 && c.g.at(s + 1, col) == 12)))
    c.add("joint", where + ": the surface row holds the ground's top (12, or 13 over 12)", col, s);
  // Asks the fills, not the written kinds, since a blank cell can be solid through a fill.
  for (int r = s; r <= kLastRow; ++r) {
    if (!c.fills.solid(r, col)) {
      c.add("joint", where + ": the joint column is ground down to the bottom", col, r);
      break;
    }
  }
}

void check_tunnel_joint(const Ctx& c, int col, bool last_column) {
  const std::string where = last_column ? "last column" : "first column";
  if (c.g.at(kTunnelFloorRow, col) != 17)
    c.add("joint", where + ": the tunnel floor is stone at row 25", col, kTunnelFloorRow);
  // Looks at the written cells here, so a fill that reaches below the floor is not itself a
  // finding.
  for (int r = kTunnelFloorRow + 1; r <= kLastRow; ++r)
    if (c.g.at(r, col) != kCellNone) c.add("joint", where + ": nothing below the tunnel floor", col, r);
  for (int r = kCeilingEdgeRow + 1; r < kTunnelFloorRow; ++r) {
    if (exception_row(c, last_column, r)) continue;
    if (!c.fills.open(r, col)) c.add("joint", where + ": the tunnel's rows 17 to 24 are free", col, r);
  }
  if (c.g.at(kCeilingEdgeRow, col) != 19)
    c.add("joint", where + ": the ceiling edge is kind 19 at row 16", col, kCeilingEdgeRow);
  // Finds the first written cell from above. In a column with nothing over the ceiling edge the
  // scan ends at row 16, where the edge's kind 19 then fails the test for 12 or 13.
  int top = kFirstRow;
  while (top < kCeilingEdgeRow && c.g.at(top, col) == kCellNone) ++top;
  const Cell top_kind = c.g.at(top, col);
  if (top_kind != 12 && top_kind != 13)
    c.add("joint", where + ": the ceiling mass's top is kind 13 or 12", col, top);
  const int lowest = last_column ? kLowestRoofTopRow : kFirstRoofTopRow;
  if (top < kFirstRoofTopRow || top > lowest)
    c.add("joint", where + ": the ceiling mass's top stands at row " + std::to_string(top), col, top);
  for (int r = top; r <= kCeilingEdgeRow; ++r) {
    const Cell k = c.g.at(r, col);
    // Blank cells are permitted inside the mass, yet they must still be solid through a fill.
    const bool allowed = k == kCellNone || k == 12 || k == 13 || k == 17 || k == 18 || k == 19;
    if (!allowed || !c.fills.solid(r, col)) {
      c.add("joint", where + ": the ceiling mass is solid from its top to the ceiling edge", col, r);
      break;
    }
  }
}

void check_joints(const Ctx& c) {
  if (!c.parts || c.g.columns() == 0) return;
  // A height that is not a joint height gets no geometry test, as check_name has already reported
  // it.
  auto one = [&](int col, int height, bool last) {
    if (height == kTunnelHeight)
      check_tunnel_joint(c, col, last);
    else if (std::find(kJointHeights.begin(), kJointHeights.end(), height) != kJointHeights.end())
      check_ground_joint(c, col, height, last);
  };
  one(0, c.parts->start, false);
  one(c.g.columns() - 1, c.parts->end, true);
}

void check_bottom(const Ctx& c) {
  for (int col = 0; col < c.g.columns(); ++col) {
    // A column is closed by a fill that reaches row 30 or by a solid piece written there.
    if (!c.fills.solid(kLastRow, col) && !is_piece_solid(c.g.at(kLastRow, col)))
      c.add("bottom", "the column is open at the bottom", col, kLastRow);
  }
}

}  // namespace

// Gives, for example, "level_480_480_1: bottom: the column is open at the bottom (column 12, row
// 30)". The row is shown just when there is a column too.
std::string Finding::text() const {
  std::string s = chunk + ": " + rule + ": " + message;
  if (column >= 0)
    s += " (column " + std::to_string(column) + (row >= 0 ? ", row " + std::to_string(row) : "") + ")";
  return s;
}

// The grid must be the one the chunk was compiled from, because the replay is compared with it
// cell by cell. The fills are worked out once and shared by the rules.
std::vector<Finding> check_rules(const Chunk& compiled, const Grid& grid) {
  std::vector<Finding> out;
  const Fills fills(grid);
  Ctx c{compiled.name, grid, fills, out, parse_name(compiled.name)};
  check_name(c);
  check_delta(c, compiled);
  check_joints(c);
  check_bottom(c);
  check_placement(compiled.name, grid, fills, c.parts, out);
  return out;
}

std::vector<Finding> check_catalogue(const Chunk& compiled, const CatalogueRow& row) {
  std::vector<Finding> out;
  const Figures f = figures_of(compiled);
  auto expect = [&](std::string_view what, int have, int want) {
    if (have != want)
      out.push_back(
          {compiled.name, "catalogue",
           std::string(what) + " " + std::to_string(have) + ", the catalogue says " + std::to_string(want)});
  };
  // The unchanged columns need no test of their own: the parser made sure that last + unchanged +
  // 1 equals the columns, so matching those two figures settles it.
  expect("columns", f.columns, row.columns);
  expect("cases", f.cases, row.cases);
  expect("last case", f.last, row.last);
  expect("coin cells", f.coins, row.coins);
  if (f.kinds != row.kinds) {
    std::string have, want;
    for (Cell k : f.kinds) have += " " + std::to_string(k);
    for (Cell k : row.kinds) want += " " + std::to_string(k);
    out.push_back({compiled.name, "catalogue", "kinds" + have + ", the catalogue says" + want});
  }
  return out;
}

}  // namespace chunks
