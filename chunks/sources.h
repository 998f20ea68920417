#pragma once
// The texts of the chunk folder, embedded at build time: every chunk file, every witness
// and the catalogue, by their path below chunks/.

#include <string_view>
#include <vector>

namespace chunks {

struct SourceText {
  std::string_view path;  // e.g. "variant_1/level_224_224_1.chunk"
  std::string_view text;
};

const std::vector<SourceText>& source_texts();

// The text of the file at `path`, or nothing.
const SourceText* find_source(std::string_view path);

}  // namespace chunks
