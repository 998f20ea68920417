#pragma once
// Crossing one chunk: the world it is crossed in, where the runner enters and where it
// must stand at the end, the replay of a witness, and the search that finds one.

#include <cmath>
#include <string>
#include <vector>

#include "chunks/grid.h"
#include "proof/witness.h"
#include "proof/world.h"

namespace proof {

// Joint ground laid before and after a chunk: enough for any look ahead or back.
inline constexpr int kGroundColumns = 40;
// A landing keeps the fraction of a pixel its jump left the runner above the floor. A jump
// held to its end, or let go only while its speed is a multiple of 1.5 px per frame, leaves
// none or half a pixel; a crossing enters a chunk on the floor or half a pixel above it and
// leaves it the same way, so that chunks chained in any order always meet a runner they
// were proven for.
inline constexpr std::array<double, 2> kEntryGaps = {0, 0.5};

// A generous allowance of frames for crossing a chunk of `columns`.
inline constexpr int frame_budget(int columns) {
  constexpr int kFramesPerColumn = 16;
  constexpr int kSpareFrames = 400;
  return columns * kFramesPerColumn + kSpareFrames;
}
// Past the end joint a crossing can only come back by turning; it never needs to, so a
// search drops a state more than this many px past it.
inline constexpr int kOvershoot = 4 * static_cast<int>(kColumn);

// Letting go divides the vertical speed by 1.5. Speeds are whole or half pixels per frame
// (gravity adds half pixels); divided when they are a multiple of 1.5 they stay so, and the
// runner stays on whole or half pixels: it lands on the floor or half a pixel above it.
inline bool keeps_halves(double vsp) {
  return std::fmod(vsp, kJumpCut) == 0;
}

SimWorld chunk_world(const std::string& name, const Grid& grid, const ShapeTable& shapes);

// The runner at a chunk's start: centred over the column before it, on the start joint's
// floor `gap` px up, running right.
Runner entry_runner(int start_height, double gap, int first_column = 0);

// Standing at the end joint, centred over the last column, running right, not blocked, on
// the floor or half a pixel above it.
bool at_end(const SimWorld& w, const Body& b, int end_height, int last_column);
// The same, at any fraction of a pixel above the floor: where a player's late or early
// release leaves the runner.
bool standing_at_end(const SimWorld& w, const Body& b, int last_column);

struct Outcome {
  bool alive = true;
  bool reached = false;
  int frame = 0;  // the frame the life was lost, or the last frame played
};
// Plays a witness from `r`: its frame 1 is the next frame.
Outcome play(const SimWorld& w, const ShapeTable& shapes, Runner& r, const Witness& wit, int end_height,
             int last_column);

struct SearchOptions {
  long max_nodes = 1'500'000;
  std::vector<double> gaps = {0};
  bool glide = false;  // also try gliding: tapping the key on the way down to slow the fall
  // States closer than 1/scale px (and px per frame) count as one: the coarser, the faster;
  // a crossing found is replayed exactly, so a merge can only hide one, never invent it.
  double key_scale = 1;
  bool wall_jumps = true;  // a press at a wall in mid-air (which turns the run) is allowed
  // Letting go in mid-air, which cuts a jump short (only where the runner stays on whole
  // or half pixels).
  bool cuts = true;
};

struct Proof {
  bool found = false;
  Witness witness;
  long explored = 0;
  double seconds = 0;
  std::string why;
  bool uses_wall_jump = false;  // the witness turns the run at a wall in mid-air
  int furthest_column = 0;      // how far the search came, when it found no crossing
  double furthest_y = 0;
};

// The shortest crossing the search meets, by frames.
Proof search_crossing(const SimWorld& w, const ShapeTable& shapes, const std::string& name, int start_height,
                      int end_height, int columns, const SearchOptions& opt);

// Searches, then checks the crossing from every entry gap; searches again holding all the
// gaps at once, and with mid-air presses, until one holds.
Proof prove_chunk(const std::string& name, const Grid& grid, const ShapeTable& shapes);

// Whether a witness crosses its chunk from every entry gap.
bool holds_from_every_gap(const SimWorld& w, const ShapeTable& shapes, const Witness& wit, int start_height,
                          int end_height, int columns);

// Whether a crossing turns the run in mid-air at a wall.
bool uses_wall_jump(const SimWorld& w, const ShapeTable& shapes, const Witness& wit, int start_height);

// Whether the chunk can only be crossed with wall jumps: no crossing without them is found
// within a wide search.
bool needs_wall_jumps(const std::string& name, const Grid& grid, const ShapeTable& shapes);

}  // namespace proof
