/*
 * Runs the checker over all the embedded chunk files and gathers one report. Each readable file
 * goes through its file tests, is compiled, and then meets the rules and its catalogue row. The
 * names seen along the way later show which rows still lack a file, and the grids are kept until
 * the end because the habits are counted over the whole library.
 */
#include <map>
#include <set>

#include "chunks/check.h"
#include "chunks/chunk_file.h"
#include "chunks/sources.h"

namespace chunks {

namespace {

// The length is tested first, as the subtraction would wrap around for a text shorter than the
// suffix.
bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string_view stem(std::string_view path) {
  auto slash = path.rfind('/');
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  auto dot = path.rfind('.');
  return path.substr(0, dot);
}

}  // namespace

LibraryCheck check_library() {
  LibraryCheck out;
  if (const SourceText* cat = find_source("catalogue.txt")) {
    // Parsed here for the error message alone. The rows come from catalogue(), which is empty
    // after such an error, so every readable chunk is then also reported as having no row.
    ParsedCatalogue parsed = parse_catalogue(cat->text);
    if (!parsed.error.empty()) out.errors.push_back({"catalogue.txt", "file", parsed.error});
  } else {
    out.errors.push_back({"catalogue.txt", "file", "the catalogue is missing"});
  }
  std::vector<Grid> grids;
  std::set<std::string> seen;
  for (const SourceText& s : source_texts()) {
    if (!ends_with(s.path, ".chunk")) continue;
    const std::string path(s.path);
    ParsedChunkFile parsed = parse_chunk_file(s.text);
    if (!parsed.file) {
      out.errors.push_back({path, "file", parsed.error});
      // An unreadable file is not counted, and its name never enters the seen set, so its
      // catalogue row may also be listed as not yet authored.
      continue;
    }
    const ChunkFile& f = *parsed.file;
    ++out.chunks;
    if (stem(s.path) != f.name)
      out.errors.push_back({f.name, "file", "the file is not named after its chunk: " + path});
    if (!seen.insert(f.name).second) out.errors.push_back({f.name, "file", "two files hold this chunk"});
    // The text must equal its own reformatted version exactly, spacing included.
    if (format_chunk_file(f) != s.text)
      out.errors.push_back({f.name, "file", "not in canonical form (run chunk_tool fmt on " + path + ")"});
    const Chunk compiled = compile(f.name, f.grid);
    for (auto& e : check_rules(compiled, f.grid)) out.errors.push_back(std::move(e));
    if (const CatalogueRow* row = catalogue_row(f.name)) {
      for (auto& e : check_catalogue(compiled, *row)) out.errors.push_back(std::move(e));
    } else {
      out.errors.push_back({f.name, "catalogue", "no catalogue row for this chunk"});
    }
    grids.push_back(f.grid);
  }
  for (const CatalogueRow& r : catalogue())
    if (!seen.count(r.name)) out.not_yet_authored.push_back(r.name);
  // The pointers are taken after the vector has stopped growing, since growth would move the
  // grids.
  std::vector<const Grid*> ptrs;
  for (const Grid& g : grids) ptrs.push_back(&g);
  out.habits = habits(ptrs);
  return out;
}

}  // namespace chunks
