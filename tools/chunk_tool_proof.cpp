/*
 * Runs the searches, replays and chain planning of the proof code and turns their results into
 * text and an exit status: 0 for success, 1 for a missing name or a failed crossing, 2 for a file
 * that cannot be read or written. prove and tolerance search afresh, while path and verify replay
 * witnesses already stored. script and compare each plan the chain again from its names, so
 * nothing is handed from one to the other but the game's own trace.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "chunk_tool.h"
#include "chunks/catalogue.h"
#include "chunks/chunk_file.h"
#include "proof/replay.h"
#include "proof/tolerance.h"

namespace chunk_tool {

namespace {

using namespace proof;

// Empty parts are dropped, so "a,,b," gives a and b, and an empty string gives an empty list.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, sep))
    if (!part.empty()) out.push_back(part);
  return out;
}

// Goes to standard error so that the witnesses and tables on standard output stay free of notes.
void report_provisional(const ShapeTable& shapes) {
  if (shapes.provisional.empty()) return;
  std::cerr << "note: stand-in shapes for object types the game does not have yet:";
  for (const auto& p : shapes.provisional) std::cerr << " " << p;
  std::cerr << "\n";
}

}  // namespace

int prove(const std::string& name) {
  auto file = chunks::library_file(name);
  if (!file) {
    std::cerr << "no chunk named " << name << "\n";
    return 1;
  }
  const ShapeTable& shapes = game_shapes();
  report_provisional(shapes);
  const Proof p = prove_chunk(name, file->grid, shapes);
  // A crossing that uses wall jumps does not show that the chunk requires them, so that is asked
  // separately, and only when the crossing found has one.
  const bool needs = p.found && p.uses_wall_jump && needs_wall_jumps(name, file->grid, shapes);
  std::cerr << std::fixed << std::setprecision(3) << name << ": " << (p.found ? "crossed" : "not crossed")
            << " in " << p.seconds << " s, " << p.explored << " states"
            << (needs              ? ", needs wall jumps"
                : p.uses_wall_jump ? ", with wall jumps (not needed)"
                                   : "")
            << (p.found ? ""
                        : " (" + p.why + ", furthest at column " + std::to_string(p.furthest_column) +
                              ", y " + std::to_string(p.furthest_y) + ")")
            << "\n";
  // Leaves before the witness is printed: after a failed search standard output stays empty and
  // the status is 1.
  if (!p.found) return 1;
  std::cout << format_witness(p.witness);
  return 0;
}

// main passes either the range 1 to kMostTolerance or one number as both bounds, which tests just
// that tolerance.
int tolerance(const std::string& name, int least, int most) {
  auto file = chunks::library_file(name);
  if (!file) {
    std::cerr << "no chunk named " << name << "\n";
    return 1;
  }
  const ShapeTable& shapes = game_shapes();
  report_provisional(shapes);
  const ToleranceSearch t = widest_tolerance(name, file->grid, shapes, least, most);
  std::cerr << std::fixed << std::setprecision(3) << name << ": ";
  if (!t.found) {
    std::cerr << "no crossing with presses held " << kMinHold << " frames and the key up " << kMinUp
              << " frames between (" << t.why << ", furthest at column "
              << std::floor((t.furthest_x + 16) / kColumn) << " at frame " << t.furthest_frame << "), "
              << t.seconds << " s\n";
    return 1;
  }
  // A result equal to the upper bound says only that the search stopped there, hence "or more":
  // with most at 8, a tolerance of 8 prints as "8 frames or more".
  std::cerr << "tolerance " << t.witness.tolerance << " frames"
            << (t.witness.tolerance >= most ? " or more" : "")
            << (t.witness.tolerance < kRequiredTolerance
                    ? " (below " + std::to_string(kRequiredTolerance) + ")"
                    : "")
            << ", " << t.explored << " states in " << t.seconds << " s\n";
  std::cout << format_witness(t.witness);
  // A witness below the required tolerance is still printed, so a caller must look at the status
  // to tell it from a sufficient one.
  return t.witness.tolerance >= kRequiredTolerance ? 0 : 1;
}

int shapes() {
  const ShapeTable& t = game_shapes();
  report_provisional(t);
  auto show = [](const Shape& s) {
    std::ostringstream o;
    o << "[" << s.left << ", " << s.right << ") x [" << s.top << ", " << s.bottom << ")";
    return o.str();
  };
  std::cout << "the runner: " << show(t.runner) << "\n";
  for (const auto& [kind, s] : t.lethal) std::cout << "kind " << kind << ": " << show(s) << "\n";
  std::cout << "a turning leaper: " << show(t.leaper_turning) << "\n";
  for (const auto& [kind, g] : t.guns)
    std::cout << "cannon " << kind << ": bullet " << show(g.bullet) << " at " << g.vx << ", " << g.vy
              << " px per frame from " << g.muzzle_dy << " px; fires on " << show(g.trigger) << "\n";
  return 0;
}

int path(const std::string& name) {
  auto file = chunks::library_file(name);
  auto parts = chunks::parse_name(name);
  auto wit = stored_witness(name);
  if (!file || !parts || !wit) {
    std::cerr << "no chunk or witness named " << name << "\n";
    return 1;
  }
  const ShapeTable& shapes = game_shapes();
  const SimWorld w = chunk_world(name, file->grid, shapes);
  Runner r = entry_runner(parts->start, 0);
  std::cout << "frame column x y vsp dir air wall input\n";
  // Frames count from 1 up to and including the witness's last. Each row shows the body after that
  // frame's input has been applied, not before.
  for (int f = 1; f <= wit->frames; ++f) {
    const Input in = wit->at(f);
    const bool alive = advance(w, shapes, r, in);
    const Body& b = r.body;
    // Adding half of the 32 px column before the floor picks the nearest column: x 40 gives 56 /
    // 32 = 1.75, so column 1, and x 48 gives exactly 2.
    std::cout << f << " " << std::floor((b.x + 16) / 32.0) << " " << b.x << " " << b.y << " " << b.vsp << " "
              << b.dir << " " << b.in_air << " " << b.wall << (in.press ? " press" : "")
              << (in.release ? " release" : "") << (alive ? "" : " LOST") << "\n";
    // The row of the losing frame is already out, marked LOST, so the table ends with the place
    // where the run failed.
    if (!alive) return 1;
  }
  return 0;
}

// With no names the whole library is verified. Results come in the library's order, whatever the
// order of the arguments.
int verify(const std::vector<std::string>& names) {
  const ShapeTable& shapes = game_shapes();
  report_provisional(shapes);
  int bad = 0;
  for (const chunks::ChunkFile& f : chunks::library_files()) {
    if (!names.empty() && std::find(names.begin(), names.end(), f.name) == names.end()) continue;
    auto parts = chunks::parse_name(f.name);
    auto wit = stored_witness(f.name);
    if (!parts || !wit) {
      std::cout << f.name << ": no witness\n";
      ++bad;
      continue;
    }
    const SimWorld w = chunk_world(f.name, f.grid, shapes);
    // Two separate replays judge the witness: this one over the gaps, and play_windows for the
    // tolerance. Passing one does not stand in for the other.
    const bool ok = holds_from_every_gap(w, shapes, *wit, parts->start, parts->end, f.grid.columns());
    const Spread spread = play_windows(w, shapes, *wit, parts->start, parts->end, f.grid.columns());
    // The tolerance stored with the witness counts only if play_windows crosses too; a high number
    // alone is not enough.
    const bool forgiving = spread.crossed && wit->tolerance >= kRequiredTolerance;
    std::cout << f.name << ": " << (ok ? "crossed" : "NOT crossed") << " in " << wit->frames << " frames"
              << (ok && uses_wall_jump(w, shapes, *wit, parts->start) ? ", with wall jumps" : "")
              << ", tolerance " << wit->tolerance
              << (!spread.crossed ? " NOT kept: " + spread.why
                  : forgiving     ? ""
                                  : " (below " + std::to_string(kRequiredTolerance) + ")")
              << "\n";
    // A chunk that fails both tests still counts once.
    if (!ok || !forgiving) ++bad;
  }
  return bad ? 1 : 0;
}

int seams() {
  const ShapeTable& shapes = game_shapes();
  report_provisional(shapes);
  int bad = 0, all = 0;
  for (const Seam& s : check_seams(shapes)) {
    // Counted before the test, so the total covers the crossed seams too, although only failures
    // get a line of their own.
    ++all;
    if (s.ok) continue;
    ++bad;
    std::cout << s.from << " -> " << s.to << ": " << s.why << "\n";
  }
  std::cout << all << " seams, " << bad << " not crossed\n";
  return bad ? 1 : 0;
}

int chains() {
  for (const auto& c : seam_chains()) {
    // Commas join the names because split takes a chain apart at commas: a printed line can be
    // given to script or compare as it is.
    for (std::size_t i = 0; i < c.size(); ++i) std::cout << (i ? "," : "") << c[i];
    std::cout << "\n";
  }
  return 0;
}

int script(const std::string& chain, const std::string& path) {
  const ChainRun run = plan_chain(split(chain, ','), game_shapes());
  if (!run.ok) {
    std::cerr << "the chain is not crossed: " << run.why << "\n";
    return 1;
  }
  // Opened only after the plan has succeeded, since truncation would otherwise wipe an earlier
  // script for a chain that is not crossed.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << input_script(run);
  // A failed open leaves the stream in a failed state that the write does not clear, so one test
  // here covers it.
  if (!out) {
    std::cerr << path << ": cannot write\n";
    return 2;
  }
  // The frames the game must run: the run's last planned frame, and one more.
  std::cout << run.end_frame + 1 << "\n";
  return 0;
}

int compare(const std::string& chain, const std::string& trace_path) {
  const ChainRun run = plan_chain(split(chain, ','), game_shapes());
  if (!run.ok) {
    std::cerr << "the chain is not crossed: " << run.why << "\n";
    return 1;
  }
  std::ifstream in(trace_path, std::ios::binary);
  // Status 2 keeps an unreadable trace apart from one that departs from the plan, which gives 1.
  if (!in) {
    std::cerr << trace_path << ": cannot read\n";
    return 2;
  }
  std::stringstream buf;
  buf << in.rdbuf();
  const TraceVerdict v = compare_trace(run, buf.str());
  if (!v.ok) {
    std::cout << "the game does not follow the crossing: " << v.why << "\n";
    return 1;
  }
  std::cout << "the game follows the crossing to frame " << run.end_frame << "\n";
  return 0;
}

}  // namespace chunk_tool
