#pragma once
// How forgiving a crossing is of a player's timing. A crossing of tolerance T lets every
// press and every release fall on any of T consecutive frames, each independently of the
// others, and the runner still crosses: the crossing is played over the whole set of
// runner states that every choice inside the windows reaches, and each must live and stand
// at the end joint (a frame or two after the witness's own runner, when a later turn at a
// wall left it a few pixels behind). A player's finger also has its limits: a press is held at least two
// frames, and a key stays up at least two frames between a release and the next press, so
// no window opens within two frames of the one before it ends.
//
// The stored witness is the crossing with each event at the middle of its window: window
// [f - (T - 1) / 2, f - (T - 1) / 2 + T - 1] for an event at frame f.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chunks/grid.h"
#include "proof/crossing.h"

namespace proof {

inline constexpr int kMinHold = 2;  // frames a press is held at least
inline constexpr int kMinUp = 2;    // frames the key stays up between a release and a press
// The least tolerance a chunk of the library may have: 3 frames, 50 ms at 60 frames a second.
inline constexpr int kRequiredTolerance = 3;

struct Window {
  int first = 0, last = 0;
};
// The frames the event of the witness at `frame` may fall on.
Window window_of(int frame, int tolerance);

// A runner of the set, and whether the event of the window it is in is still to come.
struct Member {
  Runner r;
  bool pending = false;
  std::uint64_t hash = 0;  // of the runner and `pending`, kept up to date by `step_members`
};
using Members = std::vector<Member>;

// The set of runners a crossing starts from: one on each entry gap.
Members entry_members(int start_height);

// One frame for every member of the set. Inside a window (`event` set) a member whose event
// is still to come either takes it now or keeps waiting, unless this is the window's last
// frame; equal members are kept once. A member standing at the end joint (over
// `last_column`, as `standing_at_end` says) has crossed and leaves the set: a player whose
// turns at walls came a frame later runs a few pixels behind and gets there a frame later.
// False when any member loses a life, runs past the end joint without standing there, or,
// without `cuts`, lets go while it rises or falls.
bool step_members(const SimWorld& w, const ShapeTable& shapes, Members& m, int last_column,
                  const Input* event, bool last, bool cuts = true);

// After the crossing's last frame the members still on their way run on, the key up, for
// at most this many frames; all must reach the end joint.
inline constexpr int kClosingFrames = 64;
bool close_members(const SimWorld& w, const ShapeTable& shapes, Members& m, int last_column);

struct Spread {
  bool crossed = false;
  std::string why;
  int frame = 0;           // the frame it failed at
  std::size_t widest = 0;  // the most runner states in play at once
  long long work = 0;      // runner frames followed
};
// Plays a witness with each event anywhere in its window, from both entry gaps. With
// `merge_px`, only one of the runners closer than that is followed, a part of the whole set:
// quicker, and a crossing that fails so fails for the whole set too.
Spread play_windows(const SimWorld& w, const ShapeTable& shapes, const Witness& wit, int start_height,
                    int end_height, int columns, double merge_px = 0);

struct ToleranceSearch {
  bool found = false;
  Witness witness;  // with its tolerance
  long explored = 0;
  double seconds = 0;
  long long work = 0;  // runner frames followed
  std::string why;
  int furthest_x = 0;  // how far the witness's own runner came, when no crossing was found
  int furthest_frame = 0;
};
// A crossing of the given tolerance whose witness (each event at its window's middle)
// also crosses exactly from both entry gaps, keeping the runner on whole or half pixels.
struct ToleranceOptions {
  long max_states = 1'500'000;
  std::size_t max_members = 2'000'000;  // runners held by the open nodes at once
  // At a merge, a set wider than a few thousand runners is followed by a part of it (see
  // `merge_px`) instead of given up, up to this many runners.
  bool parts = false;
  std::size_t max_set = 1 << 18;
  // Runner frames followed at most (0: no limit).
  long long max_work = 0;
  // Releases in mid-air, which cut a jump or slow a fall (and come before every wall jump);
  // without them a key is let go only on the ground.
  bool air_releases = true;
  // States whose runners round alike to steps of this (px, and px per frame) count as one;
  // with `parts`, of the runners of a wide set that round alike only one is followed. The
  // coarser, the faster. A crossing found is played again exactly over the whole set, so a
  // merge can only hide one, never invent it. 0 merges only equal states.
  double merge_px = 0;
};
ToleranceSearch search_tolerance(const SimWorld& w, const ShapeTable& shapes, const std::string& name,
                                 int start_height, int end_height, int columns, int tolerance,
                                 const ToleranceOptions& opt = {});

// The widest tolerance from 1 up to `most` with a crossing, and that crossing; with `least`
// as `most`, that tolerance alone.
ToleranceSearch widest_tolerance(const std::string& name, const Grid& grid, const ShapeTable& shapes,
                                 int least, int most);

}  // namespace proof
