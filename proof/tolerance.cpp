#include "proof/tolerance.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <iterator>
#include <memory>
#include <set>
#include <unordered_set>

namespace proof {

namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  v *= 0x9E3779B97F4A7C15ull;
  v ^= v >> 31;
  return (h ^ v) * 0xBF58476D1CE4E5B9ull + 0x94D049BB133111EBull;
}

std::uint64_t bits(double d) {
  return d == 0 ? 0 : std::bit_cast<std::uint64_t>(d);
}

// Exact: two runners hash alike only when every field is the same (or by a 64-bit chance).
std::uint64_t hash_of(const Runner& r, bool pending) {
  const Body& b = r.body;
  std::uint64_t h = mix(pending, static_cast<std::uint64_t>(b.x));
  h = mix(h, bits(b.y));
  h = mix(h, bits(b.vsp));
  h = mix(h, static_cast<std::uint64_t>((b.dir + 1) | (b.in_air << 2) | (b.wall << 3) | (b.off_grid << 4)));
  h = mix(h, static_cast<std::uint64_t>(b.hsp + 64));
  for (std::uint64_t word : r.fired) h = mix(h, word);
  for (int s = 0; s < r.shot_count; ++s) {
    const Shot& sh = r.shots[static_cast<std::size_t>(s)];
    h = mix(h, sh.gun | (static_cast<std::uint64_t>(static_cast<std::uint16_t>(sh.age)) << 16) |
                   (static_cast<std::uint64_t>(sh.alive) << 32));
  }
  for (int j = 0; j < r.leap_count; ++j) {
    const Leap& l = r.leaps[static_cast<std::size_t>(j)];
    h = mix(h, mix(bits(l.y), bits(l.spd)));
    h = mix(h, l.leaper | (static_cast<std::uint64_t>(l.up) << 16) |
                   (static_cast<std::uint64_t>(l.shoot) << 24) | (static_cast<std::uint64_t>(l.turns) << 32));
  }
  return h;
}

// The same with the runner's height and speed rounded to steps of `q` px (and px per frame):
// runners closer than that hash alike.
std::uint64_t coarse_hash_of(const Runner& r, bool pending, double q) {
  Runner c = r;
  c.body.y = std::floor(r.body.y / q);
  c.body.vsp = std::floor(r.body.vsp / q);
  for (int j = 0; j < c.leap_count; ++j) {
    Leap& l = c.leaps[static_cast<std::size_t>(j)];
    l.y = std::floor(l.y / q);
  }
  return hash_of(c, pending);
}

bool same(const Member& a, const Member& b) {
  const Body &x = a.r.body, &y = b.r.body;
  if (a.pending != b.pending || x.x != y.x || x.y != y.y || x.vsp != y.vsp || x.dir != y.dir ||
      x.in_air != y.in_air || x.wall != y.wall || x.hsp != y.hsp || x.off_grid != y.off_grid)
    return false;
  if (a.r.fired != b.r.fired || a.r.shot_count != b.r.shot_count || a.r.leap_count != b.r.leap_count)
    return false;
  for (int s = 0; s < a.r.shot_count; ++s) {
    const Shot &p = a.r.shots[static_cast<std::size_t>(s)], &q = b.r.shots[static_cast<std::size_t>(s)];
    if (p.gun != q.gun || p.age != q.age || p.alive != q.alive) return false;
  }
  for (int j = 0; j < a.r.leap_count; ++j) {
    const Leap &p = a.r.leaps[static_cast<std::size_t>(j)], &q = b.r.leaps[static_cast<std::size_t>(j)];
    if (p.leaper != q.leaper || p.y != q.y || p.spd != q.spd || p.up != q.up || p.shoot != q.shoot ||
        p.turns != q.turns)
      return false;
  }
  return true;
}

// The members of a set being built, each kept once: an open-addressed table of indices
// into the set, keyed by the members' hashes. Reused from frame to frame.
class MemberIndex {
 public:
  void reset(std::size_t expected) {
    std::size_t size = 64;
    while (size < expected * 2) size *= 2;
    if (slots_.size() < size || slots_.size() > size * 8)
      slots_.assign(size, kEmpty);
    else
      std::fill(slots_.begin(), slots_.end(), kEmpty);
    used_ = 0;
  }
  // Adds `mem` to `set` unless an equal member is there already.
  void add(Members& set, Member&& mem) {
    if ((used_ + 1) * 2 > slots_.size()) grow(set);
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = mem.hash >> 32 << 32;
    for (std::size_t i = home(mem.hash, mask);; i = (i + 1) & mask) {
      const std::uint64_t slot = slots_[i];
      if (slot == kEmpty) {
        slots_[i] = tag | set.size();
        set.push_back(std::move(mem));
        ++used_;
        return;
      }
      if ((slot >> 32 << 32) == tag) {
        const Member& there = set[slot & 0xFFFFFFFFu];
        if (there.hash == mem.hash && same(there, mem)) return;
      }
    }
  }

 private:
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
  // A member's first slot, from all the bits of its hash (the low bits alone cluster).
  static std::size_t home(std::uint64_t hash, std::size_t mask) {
    return static_cast<std::size_t>((hash ^ (hash >> 32)) * 0x9E3779B97F4A7C15ull >> 20) & mask;
  }
  void grow(const Members& set) {
    slots_.assign(slots_.size() * 2, kEmpty);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t k = 0; k < set.size(); ++k) {
      std::size_t i = home(set[k].hash, mask);
      while (slots_[i] != kEmpty) i = (i + 1) & mask;
      slots_[i] = (set[k].hash >> 32 << 32) | k;
    }
  }
  // The high half of a member's hash over its index in the set.
  std::vector<std::uint64_t> slots_;
  std::size_t used_ = 0;
};

// The hash of a set whose members are each kept once, whatever their order.
std::uint64_t set_hash(const Members& m) {
  std::uint64_t h = 0;
  for (const Member& mem : m) h += mix(0, mem.hash);
  return h;
}

// Keeps one member of each group whose runners round alike to steps of `q` px: the set a
// search follows at a merge, standing for the whole set. Nothing is dropped at 0.
void thin(Members& m, double q) {
  if (q <= 0 || m.size() < 2) return;
  thread_local std::unordered_set<std::uint64_t> kept;
  kept.clear();
  kept.reserve(m.size() * 2);
  std::size_t out = 0;
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (!kept.insert(coarse_hash_of(m[i].r, m[i].pending, q)).second) continue;
    if (out != i) m[out] = std::move(m[i]);
    ++out;
  }
  m.resize(out);
}

Input event_input(int index) {
  return index % 2 == 0 ? Input{true, false} : Input{false, true};
}

}  // namespace

Window window_of(int frame, int tolerance) {
  const int first = frame - (tolerance - 1) / 2;
  return {first, first + tolerance - 1};
}

Members entry_members(int start_height) {
  Members m;
  for (double gap : kEntryGaps) {
    m.push_back({entry_runner(start_height, gap), false});
    m.back().hash = hash_of(m.back().r, false);
  }
  return m;
}

bool step_members(const SimWorld& w, const ShapeTable& shapes, Members& m, int last_column,
                  const Input* event, bool last, bool cuts) {
  const int goal_x = static_cast<int>(kColumn) * last_column;
  // The next frame's set is built in a buffer kept from call to call, equal members once.
  thread_local Members next;
  thread_local MemberIndex index;
  next.clear();
  index.reset(event ? m.size() * 2 : m.size());
  // A member standing at the end joint has crossed and leaves the set; one that runs past
  // it without standing there has not.
  auto keep = [&](Member&& mem) {
    if (mem.r.body.x > goal_x) return false;
    if (mem.r.body.x == goal_x && standing_at_end(w, mem.r.body, last_column)) return true;
    index.add(next, std::move(mem));
    return true;
  };
  for (Member& mem : m) {
    if (event && mem.pending) {
      if (!cuts && event->release && mem.r.body.vsp != 0) return false;
      Member now = mem;
      now.pending = false;
      if (!advance(w, shapes, now.r, *event)) return false;
      now.hash = hash_of(now.r, false);
      if (!keep(std::move(now))) return false;
      if (last) continue;
    }
    if (!advance(w, shapes, mem.r, Input{})) return false;
    mem.hash = hash_of(mem.r, mem.pending);
    if (!keep(std::move(mem))) return false;
  }
  // The buffers change places unless that leaves the set holding far more room than it uses.
  if (next.capacity() <= 2 * next.size() + 64) {
    m.swap(next);
  } else {
    m.assign(next.begin(), next.end());
    if (m.capacity() > 2 * m.size() + 64) m.shrink_to_fit();
  }
  return true;
}

Spread play_windows(const SimWorld& w, const ShapeTable& shapes, const Witness& wit, int start_height,
                    int end_height, int columns, double merge_px) {
  Spread out;
  const int t = wit.tolerance;
  std::vector<Window> windows;
  std::vector<Input> events;
  for (const auto& [f, in] : wit.events) {
    if (in.press && in.release) {
      out.why = "a press and a release in one frame (frame " + std::to_string(f) + ")";
      return out;
    }
    if (in.press != (events.size() % 2 == 0)) {
      out.why = "presses and releases do not take turns (frame " + std::to_string(f) + ")";
      return out;
    }
    const Window win = window_of(f, t);
    if (!windows.empty()) {
      const bool was_press = events.back().press;
      const int apart = win.first - windows.back().last;
      if (apart < (was_press ? kMinHold : kMinUp)) {
        out.why = std::string(was_press ? "a press is held less than " : "the key is up less than ") +
                  std::to_string(was_press ? kMinHold : kMinUp) + " frames (frame " + std::to_string(f) + ")";
        return out;
      }
    }
    if (win.first < 1 || win.last > wit.frames) {
      out.why = "a window reaches outside the crossing (frame " + std::to_string(f) + ")";
      return out;
    }
    windows.push_back(win);
    events.push_back(in);
  }
  if (events.size() % 2 != 0) {
    out.why = "the key is still held at the end";
    return out;
  }
  Members m = entry_members(start_height);
  std::size_t next = 0;
  for (int f = 1; f <= wit.frames; ++f) {
    out.frame = f;
    const Input* event = nullptr;
    bool last = false;
    if (next < windows.size() && f >= windows[next].first) {
      if (f == windows[next].first)
        for (Member& mem : m) mem.pending = true;
      event = &events[next];
      last = f == windows[next].last;
      if (last) ++next;
    }
    if (!step_members(w, shapes, m, columns - 1, event, last)) {
      out.why = "a life is lost, or the end joint passed in the air, at frame " + std::to_string(f);
      return out;
    }
    thin(m, merge_px);
    out.widest = std::max(out.widest, m.size());
    out.work += static_cast<long long>(m.size());
  }
  if (!close_members(w, shapes, m, columns - 1)) {
    out.why = "a runner does not stand at the end joint within " + std::to_string(kClosingFrames) +
              " frames of the last";
    return out;
  }
  (void)end_height;
  out.crossed = true;
  return out;
}

bool close_members(const SimWorld& w, const ShapeTable& shapes, Members& m, int last_column) {
  for (int f = 0; f < kClosingFrames && !m.empty(); ++f)
    if (!step_members(w, shapes, m, last_column, nullptr, false)) return false;
  return m.empty();
}

namespace {

// A set this wide is followed whole. A wider one is given up, or, when the search follows
// parts, followed by a part: that lets runners live that the whole set loses, and a state
// reached so can hide the one that crosses, so parts come only after the whole sets.
constexpr std::size_t kWholeSetMost = 2048;

// The merges a crossing found is played again at, the last exactly.
constexpr std::array<double, 3> kCheckMerges = {1, 0.25, 0};

// What a player may do from a frame on. Letting go is tied to what follows it: on the ground
// it cuts nothing; at a wall in mid-air it comes as late as the next press allows, before
// the press that jumps off the wall; a release anywhere else in the air cuts a jump short or
// slows a fall, and is tried only where the others do not cross.
enum class Choice { wait, press, ground_release, wall_jump, air_release };
constexpr std::array<Choice, 5> kChoices = {Choice::air_release, Choice::wall_jump, Choice::ground_release,
                                            Choice::press, Choice::wait};

struct Node {
  int frame = 0;
  int events = 0;                     // events placed so far: an odd count holds the key
  int cooldown = 0;                   // frames before the next window may open
  std::array<int, 2> event_frames{};  // the middles of the windows this node opened
  int new_events = 0;
  Members set;
  std::array<Runner, kEntryGaps.size()> nominal;  // the witness itself, from each entry gap
};

// What the search keeps of a node once it is expanded: the way back to the start.
struct Trail {
  int parent = -1;
  std::array<int, 2> event_frames{};
  int new_events = 0;
};

struct Stepper {
  const SimWorld& w;
  const ShapeTable& shapes;
  int tolerance;
  int middle;
  int last_column;
  double merge_px;
  bool parts;
  std::size_t max_set;
  long long* work;  // runner frames followed so far

  bool step(Members& set, const Input* event, bool last, bool cuts) const {
    *work += static_cast<long long>(set.size());
    if (!step_members(w, shapes, set, last_column, event, last, cuts)) return false;
    if (parts && set.size() > kWholeSetMost) thin(set, merge_px);
    return set.size() <= (parts ? max_set : kWholeSetMost);
  }

  // A frame of waiting.
  bool wait(Node& n) const {
    ++n.frame;
    n.cooldown = std::max(0, n.cooldown - 1);
    if (!step(n.set, nullptr, false, true)) return false;
    for (Runner& nom : n.nominal)
      if (!advance(w, shapes, nom, Input{})) return false;
    return true;
  }

  // The window of the next event, opening on the next frame; `counts` judges the witness's
  // own runner before the frame of the event.
  template <class Counts>
  bool window(Node& n, bool cuts, Counts counts) const {
    const Input ev = event_input(n.events);
    for (Member& m : n.set) m.pending = true;
    for (int i = 0; i < tolerance; ++i) {
      ++n.frame;
      if (!step(n.set, &ev, i == tolerance - 1, cuts)) return false;
      for (Runner& nom : n.nominal) {
        const bool here = i == middle;
        if (here && !counts(nom.body)) return false;
        if (!advance(w, shapes, nom, here ? ev : Input{})) return false;
      }
      if (i == middle) n.event_frames[static_cast<std::size_t>(n.new_events++)] = n.frame;
    }
    ++n.events;
    n.cooldown = std::max(kMinHold, kMinUp) - 1;
    return true;
  }
};

bool can_jump(const Body& b) {
  return (b.in_air == 0 && b.vsp == 0) || (b.wall == 1 && b.in_air == 1);
}

}  // namespace

ToleranceSearch search_tolerance(const SimWorld& w, const ShapeTable& shapes, const std::string& name,
                                 int start_height, int end_height, int columns, int tolerance,
                                 const ToleranceOptions& opt) {
  const auto started = std::chrono::steady_clock::now();
  ToleranceSearch out;
  const int max_frames = frame_budget(columns);
  const int goal_x = static_cast<int>(kColumn) * (columns - 1);
  const int entry_x = entry_runner(start_height, 0).body.x;
  const Stepper step{w,
                     shapes,
                     tolerance,
                     (tolerance - 1) / 2,
                     columns - 1,
                     opt.merge_px,
                     opt.parts && opt.merge_px > 0,
                     opt.max_set,
                     &out.work};
  // Best first by how far along the course the witness's runner is and, at the same place,
  // the node made last: the search runs on as far as doing nothing takes it and tries a
  // press where that ends. Each state is seen once; a node's runners are dropped once it is
  // expanded, and when the open nodes hold too many runners the ones furthest behind go.
  std::unordered_set<std::uint64_t> seen;
  std::vector<Trail> trail(1);
  std::vector<std::unique_ptr<Node>> open_nodes;
  open_nodes.push_back(std::make_unique<Node>());
  open_nodes[0]->set = entry_members(start_height);
  for (std::size_t g = 0; g < kEntryGaps.size(); ++g)
    open_nodes[0]->nominal[g] = entry_runner(start_height, kEntryGaps[g]);
  std::set<std::pair<double, int>> open;
  open.insert({entry_x, 0});
  long dropped = 0;
  // The crossings played whole that lost a runner: the frame, and the events whose windows
  // had opened by then (what the loss depends on).
  struct Lost {
    int frame;
    std::vector<int> events;
  };
  std::vector<Lost> lost;
  auto opened_by = [tolerance](const Witness& wit, int frame) {
    std::vector<int> events;
    for (const auto& e : wit.events)
      if (window_of(e.first, tolerance).first <= frame) events.push_back(e.first);
    return events;
  };
  std::size_t members_held = open_nodes[0]->set.size();
  auto finish = [&](const std::string& why) {
    out.why = why;
    out.explored = static_cast<long>(trail.size());
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return out;
  };
  auto jumps = [](const Body& b) { return can_jump(b); };
  auto at_wall = [](const Body& b) { return b.wall == 1 && b.in_air == 1; };
  auto halves = [](const Body& b) { return keeps_halves(b.vsp); };
  while (!open.empty()) {
    const int idx = std::prev(open.end())->second;
    open.erase(std::prev(open.end()));
    std::unique_ptr<Node> parent = std::move(open_nodes[static_cast<std::size_t>(idx)]);
    members_held -= parent->set.size();
    if (parent->frame >= max_frames) continue;
    const bool held = parent->events % 2 == 1;
    // Doing nothing is pushed last, so that it is tried first.
    for (std::size_t c = 0; c < kChoices.size(); ++c) {
      const Choice choice = kChoices[c];
      if (choice != Choice::wait && parent->cooldown > 0) continue;
      if (choice != Choice::wait && (choice == Choice::press) == held) continue;
      if (choice == Choice::air_release && !opt.air_releases) continue;
      auto child = std::make_unique<Node>();
      child->frame = parent->frame;
      child->events = parent->events;
      child->cooldown = parent->cooldown;
      // Waiting is tried last of all: it takes the parent's runners instead of a copy.
      if (choice == Choice::wait) {
        child->set = std::move(parent->set);
      } else {
        child->set = parent->set;
      }
      child->nominal = parent->nominal;
      bool alive = true;
      double first_x = 0;
      switch (choice) {
        case Choice::wait:
          alive = step.wait(*child);
          break;
        case Choice::press:
          alive = step.window(*child, true, jumps);
          break;
        case Choice::ground_release:
          alive = step.window(*child, false, halves);
          break;
        case Choice::air_release:
          alive = step.window(*child, true, halves);
          break;
        case Choice::wall_jump:
          alive = step.window(*child, true, halves);
          while (alive && child->cooldown > 0) alive = step.wait(*child);
          alive = alive && step.window(*child, true, at_wall);
          break;
      }
      if (!alive || child->frame > max_frames) continue;
      // Where the runner stood a frame after the parent, to rank every choice alike.
      first_x = parent->nominal[0].body.x + parent->nominal[0].body.dir * kRunSpeed;
      // Past the end joint a crossing can only come back by turning, and it never runs back
      // past its own entry: the world stops there.
      bool astray = false;
      for (const Member& m : child->set)
        astray = astray || m.r.body.x > goal_x + kOvershoot || m.r.body.x < entry_x;
      if (astray) continue;
      std::uint64_t key = 0;
      if (opt.merge_px > 0) {
        // Sets whose runners round alike count as one state.
        std::vector<std::uint64_t> coarse;
        coarse.reserve(child->set.size());
        for (const Member& m : child->set) coarse.push_back(coarse_hash_of(m.r, m.pending, opt.merge_px));
        std::sort(coarse.begin(), coarse.end());
        coarse.erase(std::unique(coarse.begin(), coarse.end()), coarse.end());
        for (std::uint64_t h : coarse) key += mix(0, h);
      } else {
        key = set_hash(child->set);
      }
      key = mix(key, static_cast<std::uint64_t>(child->events % 2) |
                         (static_cast<std::uint64_t>(child->cooldown) << 1));
      for (const Runner& nom : child->nominal)
        key = mix(key, opt.merge_px > 0 ? coarse_hash_of(nom, false, opt.merge_px) : hash_of(nom, false));
      if (!seen.insert(key).second) continue;
      if (child->nominal[0].body.x > out.furthest_x) {
        out.furthest_x = child->nominal[0].body.x;
        out.furthest_frame = child->frame;
      }
      trail.push_back({idx, child->event_frames, child->new_events});
      const int me = static_cast<int>(trail.size()) - 1;
      // The witness's own runner stands at the end: the crossing ends here, and the runners a
      // frame or two behind it must come to the end as well, the key up.
      bool done = child->events % 2 == 0;
      for (const Runner& nom : child->nominal) done = done && at_end(w, nom.body, end_height, columns - 1);
      if (done) {
        Members rest = child->set;
        if (!close_members(w, shapes, rest, columns - 1)) continue;
        Witness wit;
        wit.name = name;
        wit.tolerance = tolerance;
        wit.frames = child->frame;
        std::vector<int> frames;
        for (int at = me; at > 0; at = trail[static_cast<std::size_t>(at)].parent) {
          const Trail& t = trail[static_cast<std::size_t>(at)];
          for (int e = t.new_events; e-- > 0;) frames.push_back(t.event_frames[static_cast<std::size_t>(e)]);
        }
        for (std::size_t e = frames.size(); e-- > 0;)
          wit.events.push_back({frames[e], event_input(static_cast<int>(wit.events.size()))});
        // The set and the witness were followed as the search went; played again whole, they
        // must agree, or the search has merged what it should not have.
        // A crossing that starts as one already lost did is lost the same way.
        bool lost_before = false;
        for (const Lost& l : lost) lost_before = lost_before || opened_by(wit, l.frame) == l.events;
        if (lost_before) continue;
        // Played over a part of the set first, finer and finer, which is quicker: a runner
        // of the part is one of the whole set, and one lost there is lost here.
        Spread check;
        for (double q : kCheckMerges) {
          if (q >= opt.merge_px && q > 0) continue;
          check = play_windows(w, shapes, wit, start_height, end_height, columns, q);
          out.work += check.work;
          if (!check.crossed) break;
        }
        if (!check.crossed && check.frame < wit.frames)
          lost.push_back({check.frame, opened_by(wit, check.frame)});
        if (check.crossed && holds_from_every_gap(w, shapes, wit, start_height, end_height, columns)) {
          out.found = true;
          out.witness = std::move(wit);
          return finish("");
        }
        continue;
      }
      members_held += child->set.size();
      open_nodes.resize(trail.size());
      open_nodes[static_cast<std::size_t>(me)] = std::move(child);
      open.insert({first_x, me});
    }
    if (static_cast<long>(trail.size()) > opt.max_states || (opt.max_work > 0 && out.work > opt.max_work))
      return finish("the search grew past its limit");
    // Too many runners held: the open nodes furthest behind are forgotten.
    while (members_held > opt.max_members && open.size() > 1) {
      const int worst = open.begin()->second;
      open.erase(open.begin());
      members_held -= open_nodes[static_cast<std::size_t>(worst)]->set.size();
      open_nodes[static_cast<std::size_t>(worst)].reset();
      ++dropped;
    }
  }
  return finish(dropped ? "no way across among the states kept" : "no way across");
}

ToleranceSearch widest_tolerance(const std::string& name, const Grid& grid, const ShapeTable& shapes,
                                 int least, int most) {
  ToleranceSearch best;
  const auto parts = parse_name(name);
  if (!parts) {
    best.why = "not a chunk name";
    return best;
  }
  const SimWorld w = chunk_world(name, grid, shapes);
  long explored = 0;
  double seconds = 0;
  // Past the tolerance the library asks for, a wider one is looked for with less effort (so
  // many states a try, so many runner frames followed over all the tries at one tolerance):
  // it is a bonus, and proving that none exists would take the longest.
  constexpr long kWideningStates = 300'000;
  constexpr long long kWideningWork = 200'000'000;
  // Coarse merges first, which are fast, then finer ones, then none; each letting go only on
  // the ground first, then in mid-air as well; each with whole sets first, then with parts.
  constexpr std::array<double, 4> kMerges = {4, 2, 1, 0};
  auto attempt = [&](int t) {
    ToleranceSearch s;
    long long work = 0;
    for (double merge : kMerges) {
      for (bool air : {false, true}) {
        for (bool part : {false, true}) {
          if (part && merge == 0) continue;
          ToleranceOptions opt;
          opt.air_releases = air;
          opt.merge_px = merge;
          opt.parts = part;
          if (t > kRequiredTolerance) {
            if (work >= kWideningWork) return s;
            opt.max_states = kWideningStates;
            opt.max_work = kWideningWork - work;
          }
          s = search_tolerance(w, shapes, name, parts->start, parts->end, grid.columns(), t, opt);
          explored += s.explored;
          seconds += s.seconds;
          work += s.work;
          if (s.found) return s;
        }
      }
    }
    return s;
  };
  // From the tolerance the library asks for, wider while a crossing holds, or narrower
  // until one does.
  const int first = std::clamp(kRequiredTolerance, least, most);
  best = attempt(first);
  if (best.found) {
    for (int t = first + 1; t <= most; ++t) {
      ToleranceSearch s = attempt(t);
      if (!s.found) break;
      best = std::move(s);
    }
  } else {
    for (int t = first - 1; t >= least && !best.found; --t) {
      ToleranceSearch s = attempt(t);
      if (s.found || t == least) best = std::move(s);
    }
  }
  best.explored = explored;
  best.seconds = seconds;
  return best;
}

}  // namespace proof
