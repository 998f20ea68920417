// Seams: the last columns of every chunk running into the first columns of every chunk
// that may follow it, played in the mirror with both witnesses, and the runs of the real
// game that cross them all.
#include <deque>
#include <map>
#include <set>

#include "chunks/catalogue.h"
#include "chunks/chunk_file.h"
#include "proof/replay.h"

namespace proof {

namespace {

constexpr std::size_t kChainNames = 40;  // the chain's window: a run names at most this many

// The witness stays empty when none is stored under the chunk's name; such a chunk still takes
// part in the seams, and check_seams reports them as failed.
struct Known {
  ChunkFile file;
  ChunkNameParts parts;
  std::optional<Witness> witness;
};

std::vector<Known> known_chunks() {
  std::vector<Known> out;
  for (ChunkFile& f : library_files()) {
    // A file whose name does not parse has no start or end height to match, so it takes no part in
    // any seam.
    auto p = parse_name(f.name);
    if (!p) continue;
    auto w = stored_witness(f.name);
    // Both lookups above read f.name, so the file may be moved from only here, after them.
    out.push_back({std::move(f), *p, std::move(w)});
  }
  return out;
}

// Asked only of the chunk that follows: the tutorial may come first in a seam but never second.
bool regular(const ChunkNameParts& p) {
  return p.variant != kTutorialVariant;
}

}  // namespace

std::vector<Seam> check_seams(const ShapeTable& shapes) {
  std::vector<Seam> out;
  const auto all = known_chunks();
  for (const Known& a : all) {
    for (const Known& b : all) {
      // Ordered pairs, so A into B and B into A are separate seams, and a regular chunk that ends
      // at its own start height is also paired with itself.
      if (a.parts.end != b.parts.start || !regular(b.parts)) continue;
      Seam s;
      s.from = a.file.name;
      s.to = b.file.name;
      if (!a.witness || !b.witness) {
        s.why = "a witness is missing";
        out.push_back(s);
        continue;
      }
      // Columns count from the first chunk's left edge. With na = 20 and nb = 16 the second chunk
      // fills columns 20 to 35, the closing ground starts at 36, and the two plays aim for columns
      // 19 and 35.
      const int na = a.file.grid.columns(), nb = b.file.grid.columns();
      std::vector<Segment> segs;
      segs.push_back({"", joint_ground(a.parts.start, kGroundColumns), -kGroundColumns});
      segs.push_back({a.file.name, a.file.grid, 0});
      segs.push_back({b.file.name, b.file.grid, na});
      segs.push_back({"", joint_ground(b.parts.end, kGroundColumns), na + nb});
      const SimWorld w(std::move(segs), shapes);
      s.ok = true;
      for (double gap : kEntryGaps) {
        // One runner goes through both plays, so the second witness starts from what the first one
        // left behind, not from a fresh entry. A seam holds only if this works for every entry
        // gap; the first gap that fails gives the reason.
        Runner r = entry_runner(a.parts.start, gap);
        Outcome oa = play(w, shapes, r, *a.witness, a.parts.end, na - 1);
        Outcome ob =
            oa.alive && oa.reached ? play(w, shapes, r, *b.witness, b.parts.end, na + nb - 1) : Outcome{};
        // The first chunk is tested first: when it fails, the second outcome is only a default and
        // must not supply the reason.
        if (!oa.alive || !oa.reached || !ob.alive || !ob.reached) {
          s.ok = false;
          s.why = !oa.alive || !oa.reached ? "the first chunk is not crossed"
                  : !ob.alive              ? "the runner loses its life in the second chunk"
                                           : "the second chunk's end is not reached";
          break;
        }
      }
      out.push_back(s);
    }
  }
  return out;
}

// Each run starts at the tutorial and greedily takes seams not yet crossed. Where there are none,
// it walks over crossed ones to the nearest chunk that still has one.
std::vector<std::vector<std::string>> seam_chains() {
  const auto all = known_chunks();
  std::map<std::string, std::vector<std::string>> next;  // every chunk that may follow
  std::set<std::pair<std::string, std::string>> unused;
  const Known* tutorial = nullptr;
  for (const Known& a : all) {
    if (!regular(a.parts)) tutorial = &a;
    for (const Known& b : all)
      if (a.parts.end == b.parts.start && regular(b.parts)) {
        next[a.file.name].push_back(b.file.name);
        unused.insert({a.file.name, b.file.name});
      }
  }
  std::vector<std::vector<std::string>> chains;
  if (!tutorial) return chains;
  const std::string first = tutorial->file.name;
  while (!unused.empty()) {
    std::vector<std::string> chain = {first};
    std::string at = first;
    const std::size_t before = unused.size();
    while (chain.size() < kChainNames) {
      bool stepped = false;
      for (const std::string& b : next[at]) {
        // The erase is test and mark in one: it returns 1 only the first time a seam is taken.
        if (unused.erase({at, b})) {
          chain.push_back(b);
          at = b;
          stepped = true;
          break;
        }
      }
      if (stepped) continue;
      // Nothing new from here: walk the shortest way to a chunk that still has a seam to cross.
      std::map<std::string, std::string> came_from;
      std::deque<std::string> todo = {at};
      // The map also serves as the visited set. Entering the starting chunk keeps the search from
      // coming back to it, and the walk back along the path stops there.
      came_from[at] = "";
      std::string goal;
      while (!todo.empty() && goal.empty()) {
        const std::string u = todo.front();
        todo.pop_front();
        for (const std::string& v : next[u]) {
          if (came_from.count(v)) continue;
          came_from[v] = u;
          for (const std::string& w2 : next[v])
            if (unused.count({v, w2})) goal = v;
          if (!goal.empty()) break;
          todo.push_back(v);
        }
      }
      if (goal.empty()) break;
      std::vector<std::string> path;
      for (std::string v = goal; v != at; v = came_from[v]) path.push_back(v);
      // The path must leave a place for the chunk across the new seam. At 37 names a path of 2
      // makes 39 and one more fits; a path of 3 makes 40, and the walk would end without crossing
      // anything new.
      if (chain.size() + path.size() >= kChainNames) break;
      for (auto it = path.rbegin(); it != path.rend(); ++it) {
        unused.erase({at, *it});
        chain.push_back(*it);
        at = *it;
      }
    }
    // The next round would start from the same state and build the same run again, forever.
    if (unused.size() == before) break;  // nothing reachable is left
    chains.push_back(std::move(chain));
  }
  return chains;
}

}  // namespace proof
