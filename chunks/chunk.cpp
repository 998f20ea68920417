/*
 * Applies a chunk's changes to a column buffer that keeps its contents between calls, and stores
 * chunks by name.
 */
#include "chunks/chunk.h"

#include <algorithm>

namespace chunks {

void Chunk::run(ChunkState& state) const {
  state.case_lenght = case_lenght;
  if (state.step < 0 || state.step >= case_lenght) return;
  // Relies on ascending columns. With cases at 0, 5 and 9, step 6 finds 9, which does not match,
  // so the buffer keeps what column 5 left.
  auto it = std::lower_bound(cases.begin(), cases.end(), state.step,
                             [](const Case& c, int column) { return c.column < column; });
  if (it == cases.end() || it->column != state.step) return;
  for (const auto& [row, kind] : it->writes) {
    if (row >= 1 && row < kRows) state.creator[static_cast<std::size_t>(row)] = kind;
  }
}

void ChunkLibrary::add(Chunk c) {
  // Copied before c is moved into the map; an earlier chunk of that name is replaced.
  std::string key = c.name;
  chunks_.insert_or_assign(std::move(key), std::move(c));
}

const Chunk* ChunkLibrary::find(std::string_view name) const {
  auto it = chunks_.find(name);
  return it == chunks_.end() ? nullptr : &it->second;
}

std::vector<std::string> ChunkLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(chunks_.size());
  for (const auto& [name, chunk] : chunks_) out.push_back(name);
  return out;
}

}  // namespace chunks
