#pragma once
// World streaming: the course is built one 32-pixel column at a time at the room's right
// edge from a chain of level chunks joined by their heights; every column that reaches the
// left edge is recorded into a two-page history and rebuilt from it when the runner runs
// back. All state lives in the controller's streaming group (`Streaming`).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "chunks/chunk.h"
#include "engine/core/room.h"
#include "engine/random/random.h"
#include "runner/controller_state.h"

namespace runner {

class obj_game;

inline constexpr double kColumnWidth = 32;
inline constexpr double kRowTop = 850;        // y of row 0
inline constexpr int kFirstChunkStart = 480;  // the start column's height, where every room begins
inline constexpr double kRecordX = -128;      // the recorder reads here
inline constexpr double kReplayX = -120;      // replayed columns appear here
inline constexpr int kPageColumns = 31;       // a history page holds at most this many columns
inline constexpr int kCoinKind = 25;

inline constexpr double row_y(int row) {
  return kRowTop + kColumnWidth * row;
}

struct ChunkName {
  int start = 0;
  int end = 0;
  int variant = 0;
};
std::string chunk_name(int start, int end, int variant);
std::optional<ChunkName> parse_chunk_name(std::string_view name);

// The recorder's catalogue: the kinds it recognises, groups 1 to 10 in scan order.
extern const std::array<int, 35> kCatalogueScan;

void init_block_list(Streaming& s);
void init_creator(Streaming& s);
void init_levels(obj_game& g);
// One frame of streaming in a run.
void print_level(obj_game& g);
// Emits one column: the buffer at the right edge running right, the replay buffer at the
// left edge running left.
void print_block(obj_game& g);
// Records the column at the left edge into the history and removes it.
void back_read(engine::Room& room, Streaming& s);
// Takes the next column to replay from the history.
void fore_read(Streaming& s);
// Frees the chain and the history at the end of a run.
void free_streaming(Streaming& s);

// The next chain name starting at `start`: uniform among the library's names of that height
// not in the chain; when all are in it, the one standing earliest in the chain. A name the
// library does not hold is never drawn, since it would stream its last column for ever:
// when no name starts at `start`, any name the library holds is taken.
std::string draw_chunk_name(const engine::ds::List& chain, const chunks::ChunkLibrary& library,
                            engine::Random& rng, int start);
// A room's first chunk after the tutorial, and the next launch's: uniform among the
// library's names that start at kFirstChunkStart (the tutorial chunk when there are none).
ChunkName draw_first_chunk(const chunks::ChunkLibrary& library, engine::Random& rng);

}  // namespace runner
