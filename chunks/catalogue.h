#pragma once
// The library's catalogue: for every chunk the figures its file must match (columns,
// cases, last case, the kinds it places, its coin cells), kept as the data table
// catalogue.txt in this folder.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chunks/chunk.h"

namespace chunks {

// "level_" + start + "_" + end + "_" + variant, in plain decimal.
struct ChunkNameParts {
  int start = 0;
  int end = 0;
  int variant = 0;
};
std::optional<ChunkNameParts> parse_name(std::string_view name);
inline constexpr int kTutorialVariant = 999;
inline constexpr std::string_view kTutorialName = "level_480_480_999";

struct CatalogueRow {
  std::string name;
  ChunkNameParts parts;
  int columns = 0;
  int cases = 0;
  int last = 0;       // the largest case
  int unchanged = 0;  // columns after it
  int coins = 0;
  std::vector<Cell> kinds;  // ascending
};

struct ParsedCatalogue {
  std::vector<CatalogueRow> rows;
  std::string error;  // "line N: why"
};
ParsedCatalogue parse_catalogue(std::string_view text);

// The embedded catalogue.
const std::vector<CatalogueRow>& catalogue();
const CatalogueRow* catalogue_row(std::string_view name);

}  // namespace chunks
