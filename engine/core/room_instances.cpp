// The room's instances: making, destroying and changing them, and finding them by handle
// or class.
#include "engine/core/room.h"

#include <algorithm>

#include "engine/core/room_walks.h"

namespace engine {

// Makes an instance and enters it in the slots, the creation order, its type's bucket, the step
// order and the depth newcomers. It does not run the create event; create() does that afterwards,
// when the instance can already be found.
Instance* Room::alloc(TypeId type, double px, double py) {
  const TypeInfo& info = types().info(type);
  // Thrown before any list is touched, so a failed call leaves the room as it was.
  if (!info.make) throw std::logic_error("object type cannot be instantiated: " + info.name);
  std::unique_ptr<Instance> inst = info.make();
  std::uint32_t index;
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  // The reference is taken only after slots_ may have grown, since growth could move the slots.
  Slot& slot = slots_[index];
  inst->room_ = this;
  inst->type_ = type;
  // destroy() raises a slot's generation, so a handle to the slot's former occupant differs from
  // this one although the index is the same.
  inst->handle_ = Handle{index, slot.generation};
  // Serials only grow and are not reused, so comparing two of them tells which instance was
  // created first.
  inst->serial_ = next_serial_++;
  inst->x = inst->xstart = inst->xprevious = px;
  inst->y = inst->ystart = inst->yprevious = py;
  slot.inst = std::move(inst);
  Instance* raw = slot.inst.get();
  order_.push_back(raw->handle_);
  grid_stale_ = true;
  add_member(*raw);
  insert_step_entry(*raw);
  // Placed by the next depth_snapshot and not now, so a depth set by the create event is the one
  // used for sorting.
  depth_newcomers_.push_back(raw->handle_);
  return raw;
}

void Room::add_member(Instance& inst) {
  const auto t = static_cast<std::size_t>(inst.type_);
  if (members_.size() <= t) members_.resize(std::max(types().size(), t + 1));
  auto& bucket = members_[t];
  // Newcomers have the largest serial; a changed instance keeps its place by creation.
  if (bucket.empty() || bucket.back()->serial_ < inst.serial_) {
    bucket.push_back(&inst);
    return;
  }
  // With serials 3 and 9 in the bucket, a changed instance of serial 5 goes between them. The
  // binary searches here and in remove_member rely on this order.
  auto pos = std::lower_bound(bucket.begin(), bucket.end(), inst.serial_,
                              [](const Instance* i, std::uint64_t s) { return i->serial_ < s; });
  bucket.insert(pos, &inst);
}

// Finds the instance by its type and serial, so it must be called while type_ still names the
// bucket that holds it. If the instance is not there, nothing happens.
void Room::remove_member(Instance& inst) {
  const auto t = static_cast<std::size_t>(inst.type_);
  if (t >= members_.size()) return;
  auto& bucket = members_[t];
  auto pos = std::lower_bound(bucket.begin(), bucket.end(), inst.serial_,
                              [](const Instance* i, std::uint64_t s) { return i->serial_ < s; });
  if (pos != bucket.end() && *pos == &inst) bucket.erase(pos);
}

namespace {

// Lower priorities step first, and creation order breaks ties: priority 0 with serial 7 comes
// before priority 1 with serial 2.
bool step_before(int key_a, std::uint64_t serial_a, int key_b, std::uint64_t serial_b) {
  return key_a != key_b ? key_a < key_b : serial_a < serial_b;
}

}  // namespace

void Room::insert_step_entry(const Instance& inst) {
  const Ordered e{inst.handle_, types().info(inst.type_).step_priority, inst.serial_};
  auto pos = std::upper_bound(
      step_order_.begin(), step_order_.end(), e,
      [](const Ordered& a, const Ordered& b) { return step_before(a.key, a.serial, b.key, b.serial); });
  step_order_.insert(pos, e);
}

// Entries hold a copy of the priority, which goes out of date when a type's priority is set. The
// version number shows that cheaply, so the list is rebuilt and sorted only then, and entries of
// dead instances are dropped on the way.
void Room::restep_if_priorities_changed() {
  const std::uint64_t version = types().priorities_version();
  if (version == step_types_version_) return;
  step_types_version_ = version;
  std::vector<Ordered> fresh;
  fresh.reserve(step_order_.size());
  for (const Ordered& e : step_order_) {
    if (const Instance* i = get(e.handle))
      fresh.push_back({e.handle, types().info(i->type_).step_priority, e.serial});
  }
  std::sort(fresh.begin(), fresh.end(),
            [](const Ordered& a, const Ordered& b) { return step_before(a.key, a.serial, b.key, b.serial); });
  step_order_ = std::move(fresh);
}

// Returns a copy because step handlers may create or change instances, which alters step_order_
// during the walk.
std::vector<Handle> Room::step_snapshot() {
  restep_if_priorities_changed();
  std::vector<Handle> out;
  out.reserve(step_order_.size());
  for (const Ordered& e : step_order_) out.push_back(e.handle);
  return out;
}

// Repairs the previous order instead of sorting afresh: entries with an unchanged depth stay, dead
// ones go, and those with a new depth are put back in along with the newcomers. Callers must be
// done with the returned list before the next call, which may rewrite it.
const std::vector<Handle>& Room::depth_snapshot() {
  // Deepest first, then by creation: what a stable sort of the creation order by depth gives.
  auto before = [](const Ordered& a, const Ordered& b) {
    return a.key != b.key ? a.key > b.key : a.serial < b.serial;
  };
  std::vector<Ordered> moved;
  std::size_t kept = 0;
  for (std::size_t k = 0; k < depth_order_.size(); ++k) {
    const Ordered& e = depth_order_[k];
    const Instance* i = get(e.handle);
    if (!i) continue;
    if (i->depth != e.key) {
      moved.push_back({e.handle, i->depth, e.serial});
      continue;
    }
    // Closing the gaps in place keeps the remaining entries sorted, as the insertions below
    // require.
    if (kept != k) depth_order_[kept] = e;
    ++kept;
  }
  const bool changed = kept != depth_order_.size() || !moved.empty() || !depth_newcomers_.empty();
  depth_order_.resize(kept);
  for (const Handle& h : depth_newcomers_) {
    if (const Instance* i = get(h)) moved.push_back({h, i->depth, i->serial_});
  }
  depth_newcomers_.clear();
  // Many moves are cheaper to sort at once than to insert singly. With 20 moved, 60 kept entries
  // lead to a sort (80 > 60), while 100 lead to single insertions.
  if (moved.size() > 16 && moved.size() * 4 > depth_order_.size()) {
    depth_order_.insert(depth_order_.end(), moved.begin(), moved.end());
    std::sort(depth_order_.begin(), depth_order_.end(), before);
  } else {
    for (const Ordered& e : moved)
      depth_order_.insert(std::upper_bound(depth_order_.begin(), depth_order_.end(), e, before), e);
  }
  if (changed || depth_handles_stale_) {
    depth_handles_.clear();
    for (const Ordered& e : depth_order_) depth_handles_.push_back(e.handle);
    depth_handles_stale_ = false;
  }
  return depth_handles_;
}

void Room::run_create(Instance& inst) {
  if (inst.alive()) inst.on_create();
}

// If the create event destroys or changes the new instance, the pointer returned is to a dead
// object waiting in the graveyard.
Instance* Room::create(TypeId type, double px, double py) {
  Instance* inst = alloc(type, px, py);
  run_create(*inst);
  return inst;
}

void Room::destroy(Instance& inst, bool run_event) {
  if (!inst.alive_ || inst.room_ != this) return;
  Slot& slot = slots_[inst.handle_.slot];
  if (slot.inst.get() != &inst) return;
  inst.alive_ = false;  // first, so a destroy event that destroys again does nothing
  grid_stale_ = true;
  // Done before the event, so a destroy handler that counts or searches the class no longer finds
  // this instance.
  remove_member(inst);
  if (run_event) inst.on_destroy();
  // The object is kept and not freed at once, because the walk or handler that led here may still
  // hold a reference to it.
  graveyard_.push_back(std::move(slot.inst));
  ++slot.generation;
  free_slots_.push_back(inst.handle_.slot);
  needs_compaction_ = true;
}

// Puts a new object of another type under the same handle and serial. Returns null if the instance
// was already dead or if one of the events run here removed it.
Instance* Room::change(Instance& inst, TypeId type, bool perform_events) {
  if (!inst.alive_ || inst.room_ != this) return nullptr;
  const TypeInfo& info = types().info(type);
  if (!info.make) throw std::logic_error("object type cannot be instantiated: " + info.name);
  Slot& slot = slots_[inst.handle_.slot];
  std::unique_ptr<Instance> fresh = info.make();
  Instance& n = *fresh;
  // Built-in variables carry over, as does the instance's identity.
  n.x = inst.x, n.y = inst.y, n.xstart = inst.xstart, n.ystart = inst.ystart;
  n.xprevious = inst.xprevious, n.yprevious = inst.yprevious;
  n.hspeed = inst.hspeed, n.vspeed = inst.vspeed;
  n.sprite_index = inst.sprite_index, n.mask_index = inst.mask_index;
  n.image_index = inst.image_index, n.image_speed = inst.image_speed;
  n.image_xscale = inst.image_xscale, n.image_yscale = inst.image_yscale, n.image_angle = inst.image_angle;
  n.image_blend = inst.image_blend, n.image_alpha = inst.image_alpha;
  n.depth = inst.depth, n.visible = inst.visible, n.persistent = inst.persistent;
  n.alarm = inst.alarm;
  n.room_ = this;
  n.type_ = type;
  n.handle_ = inst.handle_;
  n.serial_ = inst.serial_;
  n.outside_room_ = inst.outside_room_;
  n.outside_view_ = inst.outside_view_;
  n.on_changed_from(inst);
  // The built-in variables were copied above, so what this event alters in the old object does not
  // reach the new one.
  if (perform_events) inst.on_destroy();
  if (!inst.alive_) return nullptr;  // its destroy event removed it for good
  inst.alive_ = false;
  grid_stale_ = true;
  remove_member(inst);
  graveyard_.push_back(std::move(slot.inst));
  // The slot's generation stays the same, so handles held elsewhere now lead to the new object.
  slot.inst = std::move(fresh);
  add_member(n);
  // The step entry holds handle, priority and serial, so it needs moving only when the priority
  // differs. The depth entry stays valid because depth was copied.
  if (types().info(inst.type_).step_priority != types().info(type).step_priority) {
    auto at = std::find_if(step_order_.begin(), step_order_.end(),
                           [&](const Ordered& e) { return e.handle == n.handle_; });
    if (at != step_order_.end()) step_order_.erase(at);
    insert_step_entry(n);
  }
  if (perform_events) n.on_create();
  return n.alive_ ? &n : nullptr;
}

// Each bucket's front is its oldest member, so comparing the fronts of all descendant types finds
// the oldest of the class. An unknown class gives null.
Instance* Room::first(TypeId cls) const {
  Instance* best = nullptr;
  if (cls < 0 || static_cast<std::size_t>(cls) >= types().size()) return nullptr;
  for (TypeId d : types().info(cls).descendants) {
    if (static_cast<std::size_t>(d) >= members_.size()) continue;
    const auto& bucket = members_[static_cast<std::size_t>(d)];
    // Buckets are in creation order.
    if (!bucket.empty() && (!best || bucket.front()->serial_ < best->serial_)) best = bucket.front();
  }
  return best;
}

int Room::count(TypeId cls) const {
  int n = 0;
  visit_members(cls, [&](Instance&) {
    ++n;
    return false;
  });
  return n;
}

int Room::instance_count() const {
  int n = 0;
  for (const auto& s : slots_) n += (s.inst && s.inst->alive_) ? 1 : 0;
  return n;
}

std::vector<Instance*> Room::members_in_order(TypeId cls) const {
  std::vector<Instance*> out;
  if (cls < 0 || static_cast<std::size_t>(cls) >= types().size()) return out;
  const auto& descendants = types().info(cls).descendants;
  std::size_t buckets = 0, total = 0;
  const std::vector<Instance*>* only = nullptr;
  for (TypeId d : descendants) {
    if (static_cast<std::size_t>(d) >= members_.size()) continue;
    const auto& bucket = members_[static_cast<std::size_t>(d)];
    if (bucket.empty()) continue;
    ++buckets;
    total += bucket.size();
    only = &bucket;
  }
  if (buckets == 0) return out;
  if (buckets == 1) return *only;  // a bucket is in creation order already
  out.reserve(total);
  // With 100 entries in order_, 30 members take the filtered walk (120 >= 100) and 20 are
  // collected and sorted by serial. Both ways give creation order.
  if (total * 4 >= order_.size()) {
    // Most of the room: the creation order, filtered, is cheaper than sorting.
    for (const Handle& h : order_) {
      Instance* i = get(h);
      if (i && types().is_a(i->type_, cls)) out.push_back(i);
    }
    return out;
  }
  std::vector<std::pair<std::uint64_t, Instance*>> keyed;
  keyed.reserve(total);
  for (TypeId d : descendants) {
    if (static_cast<std::size_t>(d) >= members_.size()) continue;
    for (Instance* i : members_[static_cast<std::size_t>(d)]) keyed.emplace_back(i->serial_, i);
  }
  // Serials are unique, so the pointers in the pairs never decide the order.
  std::sort(keyed.begin(), keyed.end());
  for (const auto& k : keyed) out.push_back(k.second);
  return out;
}

// Works on a copy of the list, so `f` may make, destroy or change instances. Those it makes are
// not visited, and those it destroys or changes before their turn are skipped.
void Room::each(TypeId cls, const std::function<void(Instance&)>& f) {
  const std::vector<Instance*> members = members_in_order(cls);
  for (Instance* i : members) {
    if (i->alive_) f(*i);
  }
}

std::vector<Instance*> Room::all() const {
  std::vector<Instance*> out;
  for (const Handle& h : order_) {
    if (Instance* i = get(h)) out.push_back(i);
  }
  return out;
}

}  // namespace engine
