// The search for a crossing: every frame the runner may press, let go, or do nothing. The
// states that follow are explored best first, the one furthest along the course before
// the others and, at the same place, the one reached last (so the search runs on as far
// as doing nothing takes it, and tries a press where that ends), each distinct state
// once, until one stands at the end joint. A press is one a player makes: from the
// ground once the runner stands on it, or at a wall in mid-air (a held key let go and
// pressed again there); a key is let go before it is pressed again.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <queue>
#include <unordered_set>

#include "proof/crossing.h"

namespace proof {

namespace {

// A glide: on the way down the key is tapped, pressed one frame and let go the next, every
// third frame; each letting go divides the fall's speed. Faster than a player can tap it
// never goes.
constexpr std::uint8_t kGlideSteps = 3;

struct Node {
  int parent = -1;
  Input in;
  std::uint8_t held = 0;
  std::uint8_t glide = 0;  // 0, or the step of the glide: 1 press, 2 let go, 3 wait
};

struct Choice {
  Input in;
  std::uint8_t held;
  std::uint8_t glide;
};
constexpr int kMaxChoices = 4;

// What a player may do this frame, doing nothing last (the last is tried first).
int choices_for(const Body& b0, const Node& parent, const SearchOptions& opt, Choice* choices) {
  int n = 0;
  const bool on_ground = b0.in_air == 0 && b0.vsp == 0;
  const bool at_wall_in_air = opt.wall_jumps && b0.wall == 1 && b0.in_air == 1;
  const bool can_jump = on_ground || at_wall_in_air;
  // A tap at a wall in mid-air is a wall jump: without them the glide stops there.
  const bool tap_turns = b0.wall == 1 && b0.in_air == 1;
  // Letting go in mid-air only where it keeps the runner on half pixels (see
  // keeps_halves), so that every crossing leaves a chunk as it entered it.
  const bool may_let_go = keeps_halves(b0.vsp);
  if (parent.glide > 0 && !on_ground && !(tap_turns && !opt.wall_jumps && parent.glide == 1)) {
    // Gliding: the taps follow by themselves, each let go as soon as it may be; between
    // two taps the glide may end.
    const std::uint8_t next = static_cast<std::uint8_t>(parent.glide % kGlideSteps + 1);
    if (parent.glide == 1) choices[n++] = {Input{true, false}, 1, next};
    if (parent.glide == 2)
      choices[n++] = may_let_go ? Choice{Input{false, true}, 0, next} : Choice{Input{}, 1, 2};
    if (parent.glide == 3) {
      choices[n++] = {Input{}, 0, 0};
      choices[n++] = {Input{}, 0, next};
    }
    return n;
  }
  if (!parent.held && can_jump) choices[n++] = {Input{true, false}, 1, 0};
  // At a wall a held key is let go and pressed again in one frame: the wall jump sets the
  // speed anew, so letting go there cuts nothing.
  if (parent.held && at_wall_in_air) choices[n++] = {Input{true, true}, 1, 0};
  if (opt.glide && !parent.held && !can_jump && b0.vsp > 0 && !(tap_turns && !opt.wall_jumps))
    choices[n++] = {Input{true, false}, 1, 2};
  // Letting go cuts a rising jump; otherwise a held key is let go once on the ground.
  if (parent.held && (on_ground || (opt.cuts && may_let_go && (b0.vsp < 0 || opt.glide))))
    choices[n++] = {Input{false, true}, 0, 0};
  choices[n++] = {Input{}, parent.held, 0};
  return n;
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  v *= 0x9E3779B97F4A7C15ull;
  v ^= v >> 31;
  return (h ^ v) * 0xBF58476D1CE4E5B9ull + 0x94D049BB133111EBull;
}

std::uint64_t key_of(const Runner* rs, std::size_t k, const Node& n, std::size_t gun_words, double scale) {
  std::uint64_t h = mix(n.held, n.glide);
  for (std::size_t i = 0; i < k; ++i) {
    const Runner& r = rs[i];
    const Body& b = r.body;
    h = mix(h, static_cast<std::uint64_t>(b.x));
    h = mix(h, static_cast<std::uint64_t>(std::llround(b.y * scale)));
    h = mix(h, static_cast<std::uint64_t>(std::llround(b.vsp * scale)));
    h = mix(h, static_cast<std::uint64_t>((b.dir + 1) | (b.in_air << 2) | (b.wall << 3)));
    for (std::size_t g = 0; g < gun_words; ++g) h = mix(h, r.fired[g]);
    for (int j = 0; j < r.leap_count; ++j) {
      const Leap& l = r.leaps[static_cast<std::size_t>(j)];
      h = mix(h, l.leaper | (static_cast<std::uint64_t>(std::llround(l.y)) << 16) |
                     (static_cast<std::uint64_t>(l.spd) << 40) | (static_cast<std::uint64_t>(l.up) << 48) |
                     (static_cast<std::uint64_t>(l.shoot) << 52) |
                     (static_cast<std::uint64_t>(l.turns) << 56));
    }
    for (int s = 0; s < r.shot_count; ++s) {
      const Shot& sh = r.shots[static_cast<std::size_t>(s)];
      h = mix(h, sh.gun | (static_cast<std::uint64_t>(static_cast<std::uint16_t>(sh.age)) << 16) |
                     (static_cast<std::uint64_t>(sh.alive) << 32));
    }
  }
  return h;
}

}  // namespace

Proof search_crossing(const SimWorld& w, const ShapeTable& shapes, const std::string& name, int start_height,
                      int end_height, int columns, const SearchOptions& opt) {
  const auto started = std::chrono::steady_clock::now();
  Proof out;
  const std::size_t k = opt.gaps.size();
  const std::size_t gun_words = (w.cannons().size() + 63) / 64;
  if (w.cannons().size() > kMaxGuns) {
    out.why = "too many cannons";
    return out;
  }
  std::vector<Node> nodes;
  std::vector<Runner> runners;
  std::unordered_set<std::uint64_t> seen;
  nodes.push_back(Node{});
  for (double gap : opt.gaps) runners.push_back(entry_runner(start_height, gap));
  seen.insert(key_of(runners.data(), k, nodes[0], gun_words, opt.key_scale));
  const int max_frames = frame_budget(columns);
  const int goal_x = static_cast<int>(kColumn) * (columns - 1);
  std::vector<int> depth = {0};
  using Entry = std::pair<double, int>;
  std::priority_queue<Entry> open;
  auto progress = [&](const Runner& r) { return static_cast<double>(r.body.x); };
  open.push({progress(runners[0]), 0});
  std::vector<Runner> base(k), moved(k);
  while (!open.empty()) {
    const int idx = open.top().second;
    open.pop();
    if (const Body& b = runners[static_cast<std::size_t>(idx) * k].body;
        b.x > out.furthest_column * kColumn) {
      out.furthest_column = static_cast<int>(std::floor(b.x / kColumn));
      out.furthest_y = b.y;
    }
    const int frame = depth[static_cast<std::size_t>(idx)] + 1;
    if (frame > max_frames) continue;
    for (std::size_t i = 0; i < k; ++i) base[i] = runners[static_cast<std::size_t>(idx) * k + i];
    const Node parent = nodes[static_cast<std::size_t>(idx)];
    const Body& b0 = base[0].body;
    Choice choices[kMaxChoices];
    const int n = choices_for(b0, parent, opt, choices);
    for (int c = 0; c < n; ++c) {
      bool alive = true;
      for (std::size_t i = 0; i < k && alive; ++i) {
        moved[i] = base[i];
        alive = advance(w, shapes, moved[i], choices[c].in);
      }
      // Past the end joint a crossing can only come back by turning; it never needs to.
      if (!alive || moved[0].body.x > goal_x + kOvershoot) continue;
      Node child{idx, choices[c].in, choices[c].held, choices[c].glide};
      if (!seen.insert(key_of(moved.data(), k, child, gun_words, opt.key_scale)).second) continue;
      bool done = !child.held;
      for (std::size_t i = 0; i < k && done; ++i) done = at_end(w, moved[i].body, end_height, columns - 1);
      nodes.push_back(child);
      for (std::size_t i = 0; i < k; ++i) runners.push_back(moved[i]);
      const int me = static_cast<int>(nodes.size()) - 1;
      depth.push_back(frame);
      open.push({progress(moved[0]), me});
      if (done) {
        out.found = true;
        out.witness.name = name;
        out.witness.frames = frame;
        std::vector<std::pair<int, Input>> events;
        int f = frame;
        for (int at = me; at > 0; at = nodes[static_cast<std::size_t>(at)].parent, --f) {
          const Input& in = nodes[static_cast<std::size_t>(at)].in;
          if (in.press || in.release) events.push_back({f, in});
        }
        out.witness.events.assign(events.rbegin(), events.rend());
        out.explored = static_cast<long>(nodes.size());
        out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return out;
      }
    }
    if (static_cast<long>(nodes.size()) > opt.max_nodes) {
      out.why = "the search grew past its limit";
      out.explored = static_cast<long>(nodes.size());
      return out;
    }
  }
  out.why = "no way across";
  out.explored = static_cast<long>(nodes.size());
  out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return out;
}

}  // namespace proof
