// The room's probes: which instances meet a box or stand at a point.
#include "engine/core/room.h"

#include <algorithm>

#include "engine/core/room_walks.h"

namespace engine {

Instance* Room::instance_place(const Instance& self, double px, double py, TypeId cls) const {
  Box box;
  if (!self.box_at(px, py, box)) return nullptr;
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
  visit_members(cls, [&](Instance& o) {
    Box ob;
    if (o.box_at(o.x, o.y, ob) && ob.contains(px, py)) out.push_back(&o);
    return false;
  });
  return out;
}

std::vector<Instance*> Room::all_at_point(double px, double py) const {
  std::vector<Instance*> out;
  for (const Handle& h : order_) {
    Instance* i = get(h);
    Box b;
    if (i && i->box_at(i->x, i->y, b) && b.contains(px, py)) out.push_back(i);
  }
  return out;
}

}  // namespace engine
