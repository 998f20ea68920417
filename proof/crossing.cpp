#include "proof/crossing.h"

#include <chrono>
#include <cmath>

#include "chunks/catalogue.h"

namespace proof {

namespace {

constexpr double kSameY = 1e-9;

}  // namespace

SimWorld chunk_world(const std::string& name, const Grid& grid, const ShapeTable& shapes) {
  const auto parts = parse_name(name);
  const int start = parts ? parts->start : 480, end = parts ? parts->end : 480;
  std::vector<Segment> segs;
  segs.push_back({"", joint_ground(start, kGroundColumns), -kGroundColumns});
  segs.push_back({name, grid, 0});
  segs.push_back({"", joint_ground(end, kGroundColumns), grid.columns()});
  return SimWorld(std::move(segs), shapes);
}

Runner entry_runner(int start_height, double gap, int first_column) {
  Runner r;
  r.body.x = static_cast<int>(kColumn) * (first_column - 1);
  r.body.y = standing_y(start_height) - gap;
  r.body.dir = 1;
  r.body.hsp = static_cast<int>(kRunSpeed);
  return r;
}

bool standing_at_end(const SimWorld& w, const Body& b, int last_column) {
  return b.x == static_cast<int>(kColumn) * last_column && b.dir == 1 && b.wall == 0 && b.vsp == 0 &&
         standing(w, b);
}

bool at_end(const SimWorld& w, const Body& b, int end_height, int last_column) {
  const double y = standing_y(end_height);
  bool on_a_gap = false;
  for (double gap : kEntryGaps) on_a_gap = on_a_gap || std::abs(b.y - (y - gap)) < kSameY;
  return on_a_gap && standing_at_end(w, b, last_column);
}

Outcome play(const SimWorld& w, const ShapeTable& shapes, Runner& r, const Witness& wit, int end_height,
             int last_column) {
  Outcome o;
  for (int f = 1; f <= wit.frames; ++f) {
    o.frame = f;
    if (!advance(w, shapes, r, wit.at(f))) {
      o.alive = false;
      return o;
    }
  }
  o.reached = at_end(w, r.body, end_height, last_column);
  return o;
}

bool holds_from_every_gap(const SimWorld& w, const ShapeTable& shapes, const Witness& wit, int start_height,
                          int end_height, int columns) {
  for (double gap : kEntryGaps) {
    Runner r = entry_runner(start_height, gap);
    Outcome o = play(w, shapes, r, wit, end_height, columns - 1);
    if (!o.alive || !o.reached) return false;
  }
  return true;
}

bool uses_wall_jump(const SimWorld& w, const ShapeTable& shapes, const Witness& wit, int start_height) {
  Runner r = entry_runner(start_height, 0);
  for (int f = 1; f <= wit.frames; ++f) {
    const int dir = r.body.dir;
    if (!advance(w, shapes, r, wit.at(f))) return false;
    if (r.body.dir != dir) return true;
  }
  return false;
}

Proof prove_chunk(const std::string& name, const Grid& grid, const ShapeTable& shapes) {
  const auto started = std::chrono::steady_clock::now();
  const auto parts = parse_name(name);
  Proof result;
  if (!parts) {
    result.why = "not a chunk name";
    return result;
  }
  const SimWorld w = chunk_world(name, grid, shapes);
  // Held jumps first and without wall jumps (the crossing a player would take where there
  // is one); then with wall jumps; then with cuts and glides; each also holding both entries
  // at once, and at last with finer states.
  constexpr double kFine = 4;
  constexpr long kFirstLook = 150'000;
  const std::vector<double> both(kEntryGaps.begin(), kEntryGaps.end());
  std::vector<SearchOptions> tries(8);
  for (auto& t : tries) t.max_nodes = kFirstLook;
  tries[0].wall_jumps = false;
  tries[0].cuts = false;
  tries[1].cuts = false;
  tries[2].cuts = false;
  tries[2].gaps = both;
  tries[3].cuts = true;
  tries[4].glide = true;
  tries[5].gaps = both;
  tries[5].max_nodes = SearchOptions{}.max_nodes;
  tries[6].gaps = both;
  tries[6].glide = true;
  tries[6].max_nodes = SearchOptions{}.max_nodes;
  tries[7].gaps = both;
  tries[7].glide = true;
  tries[7].key_scale = kFine;
  tries[7].max_nodes = SearchOptions{}.max_nodes;
  long explored = 0;
  for (const SearchOptions& opt : tries) {
    Proof p = search_crossing(w, shapes, name, parts->start, parts->end, grid.columns(), opt);
    explored += p.explored;
    if (p.found && holds_from_every_gap(w, shapes, p.witness, parts->start, parts->end, grid.columns())) {
      result = std::move(p);
      break;
    }
    result.why = p.found ? "the crossing found does not hold from every entry" : p.why;
    result.furthest_column = p.furthest_column;
    result.furthest_y = p.furthest_y;
  }
  result.explored = explored;
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (result.found) result.uses_wall_jump = uses_wall_jump(w, shapes, result.witness, parts->start);
  return result;
}

bool needs_wall_jumps(const std::string& name, const Grid& grid, const ShapeTable& shapes) {
  constexpr long kWide = 3'000'000;
  const auto parts = parse_name(name);
  if (!parts) return false;
  const SimWorld w = chunk_world(name, grid, shapes);
  for (bool glide : {false, true}) {
    SearchOptions opt;
    opt.wall_jumps = false;
    opt.glide = glide;
    opt.max_nodes = kWide;
    if (search_crossing(w, shapes, name, parts->start, parts->end, grid.columns(), opt).found) return false;
  }
  return true;
}

}  // namespace proof
