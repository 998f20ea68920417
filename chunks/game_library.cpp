#include "chunks/chunk.h"

namespace chunks {

const ChunkLibrary& game_library() {
  // Filled from the authored chunk files as they are added.
  static const ChunkLibrary library;
  return library;
}

}  // namespace chunks
