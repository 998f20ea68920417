#pragma once
// The room's own walks over its instances, shared by the files that make up the room
// (room.cpp, room_instances.cpp, room_probes.cpp, room_frame.cpp). Nothing outside the
// room includes this.

#include "engine/core/room.h"

namespace engine {

inline const TypeRegistry& types() {
  return TypeRegistry::get();
}

// Calls `f` on every live member of class `cls`, bucket by exact type (in the order the
// class lists its descendants), each bucket in creation order, until it returns true. `f`
// must not make, destroy or change instances.
template <class F>
bool Room::visit_members(TypeId cls, F&& f) const {
  if (cls < 0 || static_cast<std::size_t>(cls) >= types().size()) return false;
  for (TypeId d : types().info(cls).descendants) {
    if (static_cast<std::size_t>(d) >= members_.size()) continue;
    for (Instance* i : members_[static_cast<std::size_t>(d)]) {
      if (f(*i)) return true;
    }
  }
  return false;
}

// Calls `f` on the instances of `order` that still live and were made before `before_serial`.
template <class F>
void Room::for_each_in_order(const std::vector<Handle>& order, std::uint64_t before_serial, F&& f) {
  for (const Handle& h : order) {
    Instance* i = get(h);
    if (!i || i->serial_ >= before_serial) continue;
    f(*i);
  }
}

}  // namespace engine
