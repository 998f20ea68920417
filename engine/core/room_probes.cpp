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

bool finite(const Box& b) {
  return std::isfinite(b.left) && std::isfinite(b.right) && std::isfinite(b.top) && std::isfinite(b.bottom);
}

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
    if (!match(e)) return;
    const std::size_t rank = rank_in(descendants, e.inst->type());
    if (rank == descendants.size()) return;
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

}  // namespace

Room::StillWorld::StillWorld(Room& room) : room_(&room) {
  ++room_->still_;
}

Room::StillWorld::~StillWorld() {
  if (--room_->still_ > 0) return;
#ifndef NDEBUG
  if (room_->grid_ && !room_->grid_stale_ && !room_->grid_->matches_instances()) {
    std::fputs("an instance moved while the world held still\n", stderr);
    std::abort();
  }
#endif
  room_->grid_stale_ = true;
}

const ProbeGrid* Room::still_grid() const {
  if (still_ == 0) return nullptr;
  if (!grid_) grid_ = std::make_unique<ProbeGrid>();
  if (grid_stale_) {
    // The room and a margin around it hold nearly every shape.
    constexpr double kMargin = 256;
    grid_->build(members_, Box{-kMargin, -kMargin, def_.width + kMargin, def_.height + kMargin});
    grid_stale_ = false;
  }
#ifndef NDEBUG
  else if (!grid_->matches_instances()) {
    std::fputs("an instance moved while the world held still\n", stderr);
    std::abort();
  }
#endif
  return grid_.get();
}

Instance* Room::instance_place(const Instance& self, double px, double py, TypeId cls) const {
  Box box;
  if (!self.box_at(px, py, box)) return nullptr;
  if (const ProbeGrid* grid = still_grid(); grid && known_class(cls) && finite(box)) {
    return first_in_grid(*grid, box, cls,
                         [&](const ProbeGrid::Entry& e) { return e.inst != &self && e.box.overlaps(box); });
  }
  Instance* found = nullptr;
  visit_members(cls, [&](Instance& o) {
    Box ob;
    if (&o != &self && o.box_at(o.x, o.y, ob) && ob.overlaps(box)) {
      found = &o;
      return true;
    }
    return false;
  });
  return found;
}

Instance* Room::instance_position(double px, double py, TypeId cls, const Instance* except) const {
  const Box point{px, py, px, py};
  if (const ProbeGrid* grid = still_grid(); grid && known_class(cls) && finite(point)) {
    return first_in_grid(*grid, point, cls, [&](const ProbeGrid::Entry& e) {
      return e.inst != except && e.box.contains(px, py);
    });
  }
  Instance* found = nullptr;
  visit_members(cls, [&](Instance& o) {
    Box ob;
    if (&o != except && o.box_at(o.x, o.y, ob) && ob.contains(px, py)) {
      found = &o;
      return true;
    }
    return false;
  });
  return found;
}

Instance* Room::collision_rectangle(double x1, double y1, double x2, double y2, TypeId cls,
                                    const Instance* except) const {
  const Box r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  if (const ProbeGrid* grid = still_grid(); grid && known_class(cls) && finite(r)) {
    return first_in_grid(*grid, r, cls,
                         [&](const ProbeGrid::Entry& e) { return e.inst != except && e.box.overlaps(r); });
  }
  Instance* found = nullptr;
  visit_members(cls, [&](Instance& o) {
    Box ob;
    if (&o != except && o.box_at(o.x, o.y, ob) && ob.overlaps(r)) {
      found = &o;
      return true;
    }
    return false;
  });
  return found;
}

std::vector<Instance*> Room::all_at_point(double px, double py, TypeId cls) const {
  std::vector<Instance*> out;
  const Box point{px, py, px, py};
  if (const ProbeGrid* grid = still_grid(); grid && known_class(cls) && finite(point)) {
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

std::vector<Instance*> Room::all_at_point(double px, double py) const {
  std::vector<Instance*> out;
  const Box point{px, py, px, py};
  if (const ProbeGrid* grid = still_grid(); grid && finite(point)) {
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
