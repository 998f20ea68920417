// The room's instances: making, destroying and changing them, and finding them by handle
// or class.
#include "engine/core/room.h"

#include <algorithm>

#include "engine/core/room_walks.h"

namespace engine {

Instance* Room::alloc(TypeId type, double px, double py) {
  const TypeInfo& info = types().info(type);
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
  Slot& slot = slots_[index];
  inst->room_ = this;
  inst->type_ = type;
  inst->handle_ = Handle{index, slot.generation};
  inst->serial_ = next_serial_++;
  inst->x = inst->xstart = inst->xprevious = px;
  inst->y = inst->ystart = inst->yprevious = py;
  slot.inst = std::move(inst);
  Instance* raw = slot.inst.get();
  order_.push_back(raw->handle_);
  if (by_type_.size() <= static_cast<std::size_t>(type)) by_type_.resize(types().size());
  by_type_[static_cast<std::size_t>(type)].push_back(raw->handle_);
  return raw;
}

void Room::run_create(Instance& inst) {
  if (inst.alive()) inst.on_create();
}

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
  if (run_event) inst.on_destroy();
  graveyard_.push_back(std::move(slot.inst));
  ++slot.generation;
  free_slots_.push_back(inst.handle_.slot);
  needs_compaction_ = true;
}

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
  if (perform_events) inst.on_destroy();
  if (!inst.alive_) return nullptr;  // its destroy event removed it for good
  inst.alive_ = false;
  graveyard_.push_back(std::move(slot.inst));
  slot.inst = std::move(fresh);
  if (by_type_.size() <= static_cast<std::size_t>(type)) by_type_.resize(types().size());
  auto& bucket = by_type_[static_cast<std::size_t>(type)];
  if (graveyard_.back()->type_ != type) {
    // Keep the bucket in creation order.
    auto pos =
        std::lower_bound(bucket.begin(), bucket.end(), n.serial_, [this](const Handle& h, std::uint64_t s) {
          const Instance* i = slots_[h.slot].inst.get();
          return i && slots_[h.slot].generation == h.generation && i->serial_ < s;
        });
    bucket.insert(pos, n.handle_);
    needs_compaction_ = true;
  }
  if (perform_events) n.on_create();
  return n.alive_ ? &n : nullptr;
}

Instance* Room::get(Handle h) const {
  if (h.slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[h.slot];
  if (s.generation != h.generation || !s.inst || !s.inst->alive_) return nullptr;
  return s.inst.get();
}

Instance* Room::first(TypeId cls) const {
  Instance* best = nullptr;
  if (cls < 0 || static_cast<std::size_t>(cls) >= types().size()) return nullptr;
  for (TypeId d : types().info(cls).descendants) {
    if (static_cast<std::size_t>(d) >= by_type_.size()) continue;
    for (const Handle& h : by_type_[static_cast<std::size_t>(d)]) {
      Instance* i = get(h);
      if (!i || i->type_ != d) continue;
      if (!best || i->serial_ < best->serial_) best = i;
      break;  // buckets are in creation order
    }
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

void Room::each(TypeId cls, const std::function<void(Instance&)>& f) {
  std::vector<Instance*> members;
  visit_members(cls, [&](Instance& i) {
    members.push_back(&i);
    return false;
  });
  std::sort(members.begin(), members.end(), [](Instance* a, Instance* b) { return a->serial_ < b->serial_; });
  std::vector<Handle> handles;
  handles.reserve(members.size());
  for (Instance* i : members) handles.push_back(i->handle_);
  for (std::size_t k = 0; k < handles.size(); ++k) {
    Instance* i = get(handles[k]);
    if (i && i == members[k] && i->is_a(cls)) f(*i);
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
