#pragma once
// A level chunk: an authored stretch of columns that fills the controller's column buffer
// one column (case) at a time. It reads only `step` and writes only `case_lenght` and
// rows 1 to 30 of `creator`.

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chunks {

// A cell of a column buffer: an object kind, or one of the values that create nothing.
using Cell = std::int32_t;
inline constexpr Cell kCellUnset = -1000;      // the buffers' start value (the empty text)
inline constexpr Cell kCellNone = -4;          // a chunk's empty cell
inline constexpr Cell kCellRecordedEmpty = 0;  // the recorder's empty cell
inline constexpr int kRows = 31;               // rows 0 to 30; row 0 is never written by a chunk

// Creates something when it names an object kind.
inline constexpr bool creates_object(Cell c) {
  return c > 0;
}

struct ChunkState {
  int step = 0;
  int case_lenght = 0;
  std::array<Cell, kRows> creator{};
};

// One case: the rows (1..30) that change at a column, with their new kinds.
struct Case {
  int column = 0;
  std::vector<std::pair<int, Cell>> writes;
};

struct Chunk {
  std::string name;  // "level_<start>_<end>_<variant>"
  int case_lenght = 0;
  std::vector<Case> cases;  // ascending columns; case 0 writes all 30 rows

  // One call of the chunk script: sets case_lenght, then applies the case whose column is
  // `state.step`, if any.
  void run(ChunkState& state) const;
};

// Chunks found by exact name.
class ChunkLibrary {
 public:
  void add(Chunk c);
  const Chunk* find(std::string_view name) const;
  std::size_t size() const { return chunks_.size(); }
  std::vector<std::string> names() const;
  bool empty() const { return chunks_.empty(); }

 private:
  std::map<std::string, Chunk, std::less<>> chunks_;
};

// The game's library, as authored under chunks/.
const ChunkLibrary& game_library();

}  // namespace chunks
