#pragma once
// The text form of a chunk: one file per chunk, its name, free notes (the author's reading
// of its catalogue row), the figures that follow from its grid, and the grid itself drawn
// one character per cell (the legend is in legend.h and README.md).
//
//   chunk level_480_480_999
//   # notes
//   columns 93  cases 49  last 68  unchanged 24  writes 199
//   kinds 12 13 15 17 18 19 25 28 31
//   coins 16
//   grid
//      0         1
//      0123456789012345...
//    1 ................
//    ...
//   30 ::::::::::::::::
//   end
//
// The figures and the rulers are written by the formatter and ignored when reading; the
// fill symbols are shown over empty cells and read back as empty.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chunks/grid.h"

namespace chunks {

struct ChunkFile {
  std::string name;
  std::vector<std::string> notes;
  Grid grid;
};

struct ParsedChunkFile {
  std::optional<ChunkFile> file;
  std::string error;  // "line N: why" when the text is not a chunk file
};

ParsedChunkFile parse_chunk_file(std::string_view text);

// The one canonical text of a chunk file.
std::string format_chunk_file(const ChunkFile& f);

// What a chunk's grid amounts to in the delta form.
struct Figures {
  int columns = 0;
  int cases = 0;            // case 0 included
  int last = 0;             // the largest case
  int unchanged = 0;        // columns after the last case
  int writes = 0;           // cell writes over all cases
  std::vector<Cell> kinds;  // distinct kinds placed, ascending
  int coins = 0;            // coin cells
  int coin_writes = 0;
};
Figures figures_of(const Chunk& c);

// The embedded file of a chunk, by its name.
std::optional<ChunkFile> library_file(std::string_view name);
// Every embedded chunk file, by path order.
std::vector<ChunkFile> library_files();

}  // namespace chunks
