#pragma once
// Small hand-made chunks for the runner's tests, written as whole columns and turned into
// the column-delta form the streamer runs.

#include <array>
#include <string>
#include <vector>

#include "chunks/chunk.h"

namespace zh_test {

using Column = std::array<chunks::Cell, chunks::kRows>;

// Rows 1..30 empty (-4), the ground top at `surface` and the stone line four rows lower.
inline Column flat_column(int surface = 17) {
  Column c;
  c.fill(chunks::kCellNone);
  c[0] = chunks::kCellUnset;
  c[static_cast<std::size_t>(surface)] = 12;
  if (surface + 4 <= 30) c[static_cast<std::size_t>(surface + 4)] = 17;
  return c;
}

// The delta form of whole columns: case 0 writes every row, later cases only the changes.
inline chunks::Chunk make_chunk(std::string name, const std::vector<Column>& columns) {
  chunks::Chunk chunk;
  chunk.name = std::move(name);
  chunk.case_lenght = static_cast<int>(columns.size());
  for (std::size_t k = 0; k < columns.size(); ++k) {
    chunks::Case c;
    c.column = static_cast<int>(k);
    for (int r = 1; r < chunks::kRows; ++r) {
      const auto cell = columns[k][static_cast<std::size_t>(r)];
      if (k == 0 || cell != columns[k - 1][static_cast<std::size_t>(r)]) c.writes.emplace_back(r, cell);
    }
    if (!c.writes.empty()) chunk.cases.push_back(std::move(c));
  }
  return chunk;
}

// The name of the chunk a flat-world test runs, and that chunk: flat ground all along.
inline constexpr const char* kFlatChunk = "level_480_480_1";
inline chunks::Chunk flat_chunk(int columns = 40) {
  return make_chunk(kFlatChunk, std::vector<Column>(static_cast<std::size_t>(columns), flat_column()));
}

inline chunks::ChunkLibrary library_of(std::vector<chunks::Chunk> list) {
  chunks::ChunkLibrary lib;
  for (auto& c : list) lib.add(std::move(c));
  return lib;
}

}  // namespace zh_test
