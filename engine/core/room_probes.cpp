// The room's probes: which instances meet a box or stand at a point. While the world holds
// still they read the grid of cells; otherwise they go through the class's members.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/probe_grid.h"
#include "engine/core/room.h"
#include "engine/core/room_walks.h"

namespace engine {

namespace {

// Where a type stands among a class's descendants (the order its members are visited in),
// or the list's size when it is not one of them.
std::size_t rank_in(const std::vector<TypeId>& descendants, TypeId type) {
  return static_cast<std::size_t>(std::find(descendants.begin(), descendants.end(), type) -
                                  descendants.begin());
}

// The grid's answer for a probe that takes the first member in visiting order.
template <class Match>
Instance* first_in_grid(const ProbeGrid& grid, const Box& q, TypeId cls, Match&& match) {
  const auto& descendants = types().info(cls).descendants;
  Instance* best = nullptr;
  std::size_t best_rank = 0;
  grid.visit(q, [&](const ProbeGrid::Entry& e) {
    // The grid may report the same instance more than once; a repeat neither beats nor replaces
    // the current best.
    if (!match(e)) return;
    const std::size_t rank = rank_in(descendants, e.inst->type());
    if (rank == descendants.size()) return;
    // Gives the same pick as the walk in visit_members, where type comes before age: rank 0 with
    // serial 40 beats rank 1 with serial 3.
    if (!best || rank < best_rank || (rank == best_rank && e.inst->serial() < best->serial())) {
      best = e.inst;
      best_rank = rank;
    }
  });
  return best;
}

bool known_class(TypeId cls) {
  return cls >= 0 && static_cast<std::size_t>(cls) < types().size();
}

// Debug builds stop where a caller broke its promise to hold the world still.
void check_still([[maybe_unused]] const ProbeGrid& grid) {
#ifndef NDEBUG
  if (!grid.matches_instances()) {
    std::fputs("an instance moved while the world held still\n", stderr);
    std::abort();
  }
#endif
}

}  // namespace

// While at least one of these objects exists, probes may use the grid. They can be nested, as
// still_ counts them, and no instance may move in the meantime.
Room::StillWorld::StillWorld(Room& room) : room_(&room) {
  ++room_->still_;
}

Room::StillWorld::~StillWorld() {
  if (--room_->still_ > 0) return;
  // A last check in debug builds catches a move made after the final probe. The grid is then given
  // up, since instances are free to move until the next still stretch.
  if (room_->grid_ && !room_->grid_stale_) check_still(*room_->grid_);
  room_->grid_stale_ = true;
}

// Builds the grid on the first probe of a still stretch and reuses it for later ones. Creating,
// destroying or changing an instance marks it stale, so the next probe builds it again. Returns
// null when the world is not held still, which sends callers to the member walk.
const ProbeGrid* Room::still_grid() const {
  if (still_ == 0) return nullptr;
  if (!grid_) grid_ = std::make_unique<ProbeGrid>();
  if (grid_stale_) {
    // The room and a margin around it hold nearly every shape.
    constexpr double kMargin = 256;
    // For a 640 by 480 room the area runs from -256 to 896 across and from -256 to 736 down.
    grid_->build(members_, Box{-kMargin, -kMargin, def_.width + kMargin, def_.height + kMargin});
    grid_stale_ = false;
  } else {
    check_still(*grid_);
  }
  return grid_.get();
}

template <class Match>
Instance* Room::first_meeting(TypeId cls, const Box& q, Match&& match) const {
  // A box with a coordinate that is not finite takes the member walk even in a still world. Both
  // ways must pick the same instance, or results would depend on whether a StillWorld is held.
  if (const ProbeGrid* grid = still_grid(); grid && known_class(cls) && q.finite())
    return first_in_grid(*grid, q, cls, [&](const ProbeGrid::Entry& e) { return match(*e.inst, e.box); });
  Instance* found = nullptr;
  visit_members(cls, [&](Instance& o) {
    Box ob;
    if (o.box_at(o.x, o.y, ob) && match(o, ob)) {
      found = &o;
      return true;
    }
    return false;
  });
  return found;
}

// Tests the box that `self` would have at the given point without moving it. `self` is never its
// own answer, and without a box it meets nothing.
Instance* Room::instance_place(const Instance& self, double px, double py, TypeId cls) const {
  Box box;
  if (!self.box_at(px, py, box)) return nullptr;
  return first_meeting(cls, box,
                       [&](const Instance& o, const Box& ob) { return &o != &self && ob.overlaps(box); });
}

Instance* Room::instance_position(double px, double py, TypeId cls, const Instance* except) const {
  return first_meeting(cls, Box{px, py, px, py},
                       [&](const Instance& o, const Box& ob) { return &o != except && ob.contains(px, py); });
}

Instance* Room::collision_rectangle(double x1, double y1, double x2, double y2, TypeId cls,
                                    const Instance* except) const {
  // The corners may come in any order: (50, 20) and (10, 80) give the box from 10, 20 to 50, 80.
  const Box r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  return first_meeting(cls, r,
                       [&](const Instance& o, const Box& ob) { return &o != except && ob.overlaps(r); });
}

// Returns matches by type in the class's descendant order, then by creation, the order in which
// the member walk below finds them.
std::vector<Instance*> Room::all_at_point(double px, double py, TypeId cls) const {
  std::vector<Instance*> out;
  const Box point{px, py, px, py};
  if (const ProbeGrid* grid = still_grid(); grid && known_class(cls) && point.finite()) {
    const auto& descendants = types().info(cls).descendants;
    std::vector<std::pair<std::size_t, Instance*>> ranked;
    grid->visit(point, [&](const ProbeGrid::Entry& e) {
      if (!e.box.contains(px, py)) return;
      const std::size_t rank = rank_in(descendants, e.inst->type_);
      if (rank < descendants.size()) ranked.emplace_back(rank, e.inst);
    });
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first < b.first : a.second->serial_ < b.second->serial_;
    });
    for (const auto& r : ranked) {
      // Repeats of one instance share rank and serial, so after the sort they are neighbours and
      // comparing with the last one added removes them.
      if (out.empty() || out.back() != r.second) out.push_back(r.second);
    }
    return out;
  }
  visit_members(cls, [&](Instance& o) {
    Box ob;
    if (o.box_at(o.x, o.y, ob) && ob.contains(px, py)) out.push_back(&o);
    return false;
  });
  return out;
}

// Without a class the result is in plain creation order: the grid's matches are sorted by serial
// and rid of repeats, while order_ already has that order.
std::vector<Instance*> Room::all_at_point(double px, double py) const {
  std::vector<Instance*> out;
  const Box point{px, py, px, py};
  if (const ProbeGrid* grid = still_grid(); grid && point.finite()) {
    grid->visit(point, [&](const ProbeGrid::Entry& e) {
      if (e.box.contains(px, py)) out.push_back(e.inst);
    });
    std::sort(out.begin(), out.end(),
              [](const Instance* a, const Instance* b) { return a->serial_ < b->serial_; });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }
  for (const Handle& h : order_) {
    Instance* i = get(h);
    Box b;
    if (i && i->box_at(i->x, i->y, b) && b.contains(px, py)) out.push_back(i);
  }
  return out;
}

}  // namespace engine
