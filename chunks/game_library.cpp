#include <string>

#include "chunks/chunk.h"
#include "chunks/chunk_file.h"
#include "chunks/sources.h"

namespace chunks {

namespace {

bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

const SourceText* find_source(std::string_view path) {
  for (const SourceText& s : source_texts())
    if (s.path == path) return &s;
  return nullptr;
}

const ChunkLibrary& game_library() {
  // Parsed once, on first use. A file that does not read as a chunk is left out rather
  // than stopping the game; the checker fails on it long before a build ships.
  static const ChunkLibrary library = [] {
    ChunkLibrary lib;
    for (const SourceText& s : source_texts()) {
      if (!ends_with(s.path, ".chunk")) continue;
      ParsedChunkFile parsed = parse_chunk_file(s.text);
      if (parsed.file) lib.add(compile(parsed.file->name, parsed.file->grid));
    }
    return lib;
  }();
  return library;
}

}  // namespace chunks
