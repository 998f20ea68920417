#pragma once
// Witnesses played in a row, as a run of the real game plays them: a chain of chunks from
// the start floor on, each chunk's witness starting on the frame the one before it ended.
// The same run is planned here frame by frame, written as the headless harness's input
// script, and compared with the trace the game writes while playing it.

#include <string>
#include <string_view>
#include <vector>

#include "proof/crossing.h"

namespace proof {

// The tap that starts the run on the title screen; the run's first chunk column is made
// at the second emission after it.
inline constexpr int kRunStartFrame = 10;
inline constexpr int kRunStartStand = 70;  // the start's hop is over: the key is let go

struct ChainRun {
  std::vector<std::string> names;
  std::vector<Input> inputs;     // by frame of the game
  std::vector<Body> expected;    // the runner after each frame, from the start tap on (until it is lost)
  std::vector<int> chunk_start;  // the frame each chunk's witness begins
  int end_frame = 0;             // the frame the runner stands at the last chunk's end
  bool ok = false;
  std::string why;
};

// A chunk of a planned run, as the game's library would hold it, with its crossing.
struct PlannedChunk {
  std::string name;
  Grid grid;
  Witness witness;
};

// Plans the run; `ok` says whether the runner crosses the whole chain in the mirror.
ChainRun plan_run(const std::vector<PlannedChunk>& chunks, const ShapeTable& shapes);
// The same for chunks of the game's library with their stored witnesses.
ChainRun plan_chain(const std::vector<std::string>& names, const ShapeTable& shapes);

// The harness's input script for the run.
std::string input_script(const ChainRun& run);

struct TraceVerdict {
  bool ok = false;
  std::string why;
};
// The game's trace (one JSON object per frame) against the planned run.
TraceVerdict compare_trace(const ChainRun& run, std::string_view trace);

struct Seam {
  std::string from, to;
  bool ok = false;
  std::string why;
};
// Every chunk played into every chunk that may follow it (the tutorial only starts runs).
std::vector<Seam> check_seams(const ShapeTable& shapes);

// Runs of the real game, each at most a chain's length, that between them cross every seam
// of the library once at least.
std::vector<std::vector<std::string>> seam_chains();

}  // namespace proof
