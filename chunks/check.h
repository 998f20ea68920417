#pragma once
// The checker: the rules every chunk of the library keeps (its name, the delta form, the
// joint geometry at both ends, closed columns, the placement rules that hold for every
// cell) and its catalogue figures. Habits of the library that have exceptions are counted
// and reported, never enforced.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chunks/catalogue.h"
#include "chunks/chunk.h"
#include "chunks/grid.h"

namespace chunks {

struct Finding {
  std::string chunk;
  std::string rule;  // a short tag: "name", "delta", "joint", "bottom", "place", "slit",
                     // "catalogue", "file"
  std::string message;
  int column = -1;
  int row = -1;
  std::string text() const;
};

// The rules that a chunk's compiled form and its grid must keep.
std::vector<Finding> check_rules(const Chunk& compiled, const Grid& grid);
// The placement rules alone (a part of check_rules).
void check_placement(const std::string& name, const Grid& g, const Fills& fills,
                     std::optional<ChunkNameParts> parts, std::vector<Finding>& out);
// Its figures against its catalogue row.
std::vector<Finding> check_catalogue(const Chunk& compiled, const CatalogueRow& row);

// A habit of the library: how many of the cells it applies to follow it.
struct Habit {
  std::string what;
  int follow = 0;
  int cells = 0;
};
std::vector<Habit> habits(const std::vector<const Grid*>& grids);

struct LibraryCheck {
  std::vector<Finding> errors;
  int chunks = 0;
  std::vector<Habit> habits;
  std::vector<std::string> not_yet_authored;  // catalogue rows without a file
};

// Every chunk file of the embedded texts: read, canonical, named as its file, by the rules
// and against the catalogue; the library's habits over all of them.
LibraryCheck check_library();

}  // namespace chunks
