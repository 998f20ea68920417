/*
 * Turns the text of the catalogue table into rows and looks rows up by chunk name. Each line is
 * split into words, its name is taken apart by the same parser that the checker uses, and its
 * figures are tested against each other before the row is kept. The first bad line empties the
 * result and leaves an error, so a caller gets the whole table or no rows. The embedded table is
 * parsed once and shared by later lookups.
 */
#include "chunks/catalogue.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "chunks/sources.h"

namespace chunks {

namespace {

// The whole text must be digits that fit an int: "12a", an empty piece and an overflowing number
// all fail.
bool number(std::string_view s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::optional<ChunkNameParts> parse_name(std::string_view name) {
  constexpr std::string_view kPrefix = "level_";
  if (name.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  name.remove_prefix(kPrefix.size());
  int parts[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    auto us = name.find('_');
    // The last piece takes all that remains, so a fourth part as in "level_1_2_3_4" leaves "3_4",
    // which is not a number.
    std::string_view piece = i < 2 ? name.substr(0, us) : name;
    if ((i < 2 && us == std::string_view::npos) || piece.empty()) return std::nullopt;
    // Plain decimal: no sign, no leading zero.
    if (piece.size() > 1 && piece.front() == '0') return std::nullopt;
    if (!number(piece, parts[i]) || parts[i] < 0) return std::nullopt;
    if (i < 2) name.remove_prefix(us + 1);
  }
  return ChunkNameParts{parts[0], parts[1], parts[2]};
}

ParsedCatalogue parse_catalogue(std::string_view text) {
  ParsedCatalogue out;
  std::istringstream in{std::string(text)};
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    CatalogueRow row;
    std::string last, unchanged, kinds;
    if (!(words >> row.name)) continue;
    auto fail = [&](const std::string& why) {
      out.rows.clear();
      out.error = "line " + std::to_string(n) + ": " + why;
      return out;
    };
    auto parts = parse_name(row.name);
    if (!parts) return fail("not a chunk name: " + row.name);
    row.parts = *parts;
    if (!(words >> row.columns >> row.cases >> last >> unchanged >> row.coins >> kinds))
      return fail("expected name, columns, cases, last, unchanged, coins and kinds");
    // A pair of dashes means the last case falls on the last column: 40 columns give last 39 and
    // unchanged 0. Otherwise the figures must add up, as 36 + 3 + 1 = 40.
    if (last == "-" && unchanged == "-") {
      row.last = row.columns - 1;
      row.unchanged = 0;
    } else if (!number(last, row.last) || !number(unchanged, row.unchanged) ||
               row.last + row.unchanged + 1 != row.columns) {
      return fail("the last case and its unchanged columns do not add up to the columns");
    }
    std::string_view k = kinds;
    while (!k.empty()) {
      auto comma = k.find(',');
      int kind = 0;
      if (!number(k.substr(0, comma), kind)) return fail("bad kind list " + kinds);
      row.kinds.push_back(kind);
      if (comma == std::string_view::npos) break;
      k.remove_prefix(comma + 1);
    }
    // The checker compares this list element by element with the chunk's own kinds, so the order
    // matters.
    std::sort(row.kinds.begin(), row.kinds.end());
    std::string extra;
    if (words >> extra) return fail("unexpected \"" + extra + "\"");
    out.rows.push_back(std::move(row));
  }
  return out;
}

const std::vector<CatalogueRow>& catalogue() {
  // A missing or malformed table gives an empty list here; the parse error itself is dropped.
  static const std::vector<CatalogueRow> rows = [] {
    const SourceText* s = find_source("catalogue.txt");
    return s ? parse_catalogue(s->text).rows : std::vector<CatalogueRow>{};
  }();
  return rows;
}

// The pointer leads into the shared static list, so callers may keep it; an unknown name gives
// null.
const CatalogueRow* catalogue_row(std::string_view name) {
  for (const CatalogueRow& r : catalogue())
    if (r.name == name) return &r;
  return nullptr;
}

}  // namespace chunks
