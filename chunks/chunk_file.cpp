/*
 * Turns the text of a chunk into a name, notes and a Grid, and turns those back into text. Parsing
 * moves one line index forward through heading, notes and rows, and builds the grid after "end" is
 * seen and the rows are counted, so a failure yields an error and no half-read chunk. Formatting
 * goes the other way: it compiles the grid to the delta form to count the figures, and asks Fills
 * which symbol to draw over an empty cell. The library functions at the end run the parser over
 * the embedded sources.
 */
#include "chunks/chunk_file.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

#include "chunks/legend.h"
#include "chunks/sources.h"

namespace chunks {

namespace {

constexpr std::string_view kChunkWord = "chunk ";
constexpr std::string_view kGridWord = "grid";
constexpr std::string_view kEndWord = "end";
constexpr std::size_t kGutter = 3;  // "NN " before the cells of a row

// The views point into `text`, which must outlive them. A final newline adds no extra line, while
// blank lines in between are kept, so an index plus one is the line number an error reports.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // With "\r\n" endings the '\r' would otherwise count as one more cell of a grid row.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool starts_with(std::string_view s, std::string_view p) {
  // substr stops at the end of `s`, so a line shorter than the prefix compares unequal instead of
  // throwing.
  return s.substr(0, p.size()) == p;
}

// The figure lines are derived; a reader skips them.
bool is_figure_line(std::string_view s) {
  // "kinds" is matched without a trailing space because a grid that places nothing is written with
  // the bare word.
  return starts_with(s, "columns ") || starts_with(s, "kinds") || starts_with(s, "coins ");
}

bool is_ruler(std::string_view line) {
  // The blank gutter is what tells a ruler from a row, which carries its number there.
  if (line.size() < kGutter || trim(line.substr(0, kGutter)) != "") return false;
  for (char c : line.substr(kGutter))
    if (c != ' ' && (c < '0' || c > '9')) return false;
  return true;
}

std::string rulers(int columns) {
  std::string tens(kGutter, ' '), units(kGutter, ' ');
  for (int c = 0; c < columns; ++c) {
    // Tens stand over every tenth column: '0' over column 0, '1' over column 10, and '0' again
    // over column 100, since one character is all there is.
    tens += c % 10 == 0 ? static_cast<char>('0' + (c / 10) % 10) : ' ';
    units += static_cast<char>('0' + c % 10);
  }
  while (!tens.empty() && tens.back() == ' ') tens.pop_back();
  return tens + "\n" + units + "\n";
}

}  // namespace

ParsedChunkFile parse_chunk_file(std::string_view text) {
  ParsedChunkFile out;
  const auto lines = lines_of(text);
  std::size_t i = 0;
  // `line` counts from 0 and is reported from 1. Clearing the file keeps the result to either a
  // file or an error.
  auto fail = [&](std::size_t line, const std::string& why) {
    out.file.reset();
    out.error = "line " + std::to_string(line + 1) + ": " + why;
    return out;
  };
  while (i < lines.size() && trim(lines[i]).empty()) ++i;
  // The line is not trimmed here, so an indented heading is refused.
  if (i == lines.size() || !starts_with(lines[i], kChunkWord))
    return fail(i, "a chunk file starts with \"chunk NAME\"");
  ChunkFile f;
  f.name = std::string(trim(lines[i].substr(kChunkWord.size())));
  if (f.name.empty() || f.name.find(' ') != std::string::npos) return fail(i, "the chunk's name is one word");
  ++i;
  for (; i < lines.size(); ++i) {
    std::string_view l = trim(lines[i]);
    if (l.empty() || is_figure_line(l)) continue;
    if (l.front() == '#') {
      l.remove_prefix(1);
      // One space goes, the one the formatter puts after '#'. Deeper indentation stays in the note
      // and survives a round trip.
      if (!l.empty() && l.front() == ' ') l.remove_prefix(1);
      f.notes.emplace_back(l);
      continue;
    }
    if (l == kGridWord) break;
    return fail(i, "expected a note (#), a figure line or \"grid\", got \"" + std::string(l) + "\"");
  }
  if (i == lines.size()) return fail(i, "no grid");
  ++i;
  std::vector<std::string_view> rows;
  for (; i < lines.size(); ++i) {
    // The row is kept untrimmed because its cells are found by position: " 7 ..." has its first
    // cell at offset 3.
    std::string_view l = lines[i];
    if (trim(l) == kEndWord) break;
    if (trim(l).empty() || is_ruler(l)) continue;
    int number = 0;
    std::string_view head = trim(l.substr(0, std::min(l.size(), kGutter)));
    auto [p, ec] = std::from_chars(head.data(), head.data() + head.size(), number);
    // The whole gutter has to be a number: "1a" stops short of the end and an empty gutter gives
    // an error code, and both are refused.
    if (ec != std::errc() || p != head.data() + head.size())
      return fail(i, "a grid row starts with its row number");
    // With four rows read, row 5 is due, so a skipped, repeated or swapped row is caught at its
    // own line.
    const int expected = kFirstRow + static_cast<int>(rows.size());
    if (number != expected)
      return fail(i, "row " + std::to_string(number) + " where row " + std::to_string(expected) + " was due");
    // A row with a number and no cells is stored as empty, to be reported by the width checks
    // below.
    rows.push_back(l.size() > kGutter ? l.substr(kGutter) : std::string_view());
  }
  if (i == lines.size()) return fail(i, "the grid has no \"end\"");
  for (++i; i < lines.size(); ++i)
    if (!trim(lines[i]).empty()) return fail(i, "nothing may follow \"end\"");
  // The loop above ran to the end of the text, so `i - 1` is the last line; the errors from here
  // on name the row in their message instead.
  if (static_cast<int>(rows.size()) != kGridRows)
    return fail(i - 1, "a grid has 30 rows, this one " + std::to_string(rows.size()));
  const int columns = static_cast<int>(rows.front().size());
  if (columns == 0) return fail(i - 1, "the grid has no columns");
  f.grid = Grid(columns);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int row = kFirstRow + static_cast<int>(r);
    if (static_cast<int>(rows[r].size()) != columns)
      return fail(i - 1, "row " + std::to_string(row) + " has " + std::to_string(rows[r].size()) +
                             " cells, row 1 has " + std::to_string(columns));
    for (int col = 0; col < columns; ++col) {
      const char c = rows[r][static_cast<std::size_t>(col)];
      // The new grid is already empty in each cell, so skipping a fill symbol leaves the cell
      // empty.
      if (c == kSolidFillSymbol || c == kLiquidBodySymbol) continue;
      auto kind = kind_of_symbol(c);
      if (!kind)
        return fail(i - 1, "row " + std::to_string(row) + ", column " + std::to_string(col) +
                               ": unknown cell '" + c + "'");
      f.grid.set(row, col, *kind);
    }
  }
  out.file = std::move(f);
  return out;
}

// The cases give the delta figures, the replayed columns the cell figures. A coin kind standing in
// one row over three neighbouring columns adds 3 to `coins` but 1 to `coin_writes`.
Figures figures_of(const Chunk& c) {
  Figures f;
  f.columns = c.case_lenght;
  f.cases = static_cast<int>(c.cases.size());
  f.last = c.cases.empty() ? 0 : c.cases.back().column;
  // Columns count from 0: with 93 columns and the last case at 68, 93 - 1 - 68 leaves 24.
  f.unchanged = c.case_lenght - 1 - f.last;
  std::set<Cell> kinds;
  for (const Case& k : c.cases) {
    f.writes += static_cast<int>(k.writes.size());
    for (const auto& [row, kind] : k.writes) {
      if (kind == kCoin) ++f.coin_writes;
    }
  }
  for (const auto& col : columns_of(c)) {
    for (int r = kFirstRow; r <= kLastRow; ++r) {
      const Cell k = col[static_cast<std::size_t>(r)];
      if (k == kCellNone) continue;
      kinds.insert(k);
      if (k == kCoin) ++f.coins;
    }
  }
  f.kinds.assign(kinds.begin(), kinds.end());
  return f;
}

std::string format_chunk_file(const ChunkFile& f) {
  std::ostringstream o;
  o << "chunk " << f.name << "\n";
  for (const auto& n : f.notes) o << (n.empty() ? "#" : "# " + n) << "\n";
  // Figures are counted afresh from the grid, so figures that were out of date in a parsed text
  // are put right when it is written again.
  const Figures fig = figures_of(compile(f.name, f.grid));
  o << "columns " << fig.columns << "  cases " << fig.cases << "  last " << fig.last << "  unchanged "
    << fig.unchanged << "  writes " << fig.writes << "\n";
  o << "kinds";
  for (Cell k : fig.kinds) o << " " << k;
  o << "\n";
  o << "coins " << fig.coins << "\n";
  o << "grid\n";
  const Fills fills(f.grid);
  o << rulers(f.grid.columns());
  for (int r = kFirstRow; r <= kLastRow; ++r) {
    std::string line = (r < 10 ? " " : "") + std::to_string(r) + " ";
    for (int col = 0; col < f.grid.columns(); ++col) {
      const Cell k = f.grid.at(r, col);
      if (k == kCellNone) {
        // A solid fill is asked for before liquid, so it wins the cell if both were to claim it.
        line += fills.solid_fill(r, col)    ? kSolidFillSymbol
                : fills.liquid(r, col) != 0 ? kLiquidBodySymbol
                                            : '.';
      } else {
        // A kind without a glyph is drawn as '?', which the parser refuses as an unknown cell.
        line += symbol_of_kind(k).value_or('?');
      }
    }
    o << line << "\n";
  }
  o << rulers(f.grid.columns());
  o << "end\n";
  return o.str();
}

std::vector<ChunkFile> library_files() {
  std::vector<ChunkFile> out;
  constexpr std::string_view kSuffix = ".chunk";
  for (const SourceText& s : source_texts()) {
    if (s.path.size() < kSuffix.size() || s.path.substr(s.path.size() - kSuffix.size()) != kSuffix) continue;
    // A source that does not parse is passed over without a word; its error text is dropped here.
    if (auto parsed = parse_chunk_file(s.text); parsed.file) out.push_back(std::move(*parsed.file));
  }
  return out;
}

// Parses the whole library on each call and returns the first file of that name, so keep the
// result rather than asking in a loop.
std::optional<ChunkFile> library_file(std::string_view name) {
  for (ChunkFile& f : library_files())
    if (f.name == name) return std::move(f);
  return std::nullopt;
}

}  // namespace chunks
