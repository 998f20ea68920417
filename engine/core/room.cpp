#include "engine/core/room.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/particles/particles.h"

namespace engine {

namespace {

// Draws nothing: the canvas of rooms without a screen. Draw events still run on it,
// since several of them change game state.
class NullCanvas final : public Canvas {
 public:
  void begin_frame(int, int, Color) override {}
  void draw_sprite(const Sprite&, int, double, double, double, double, double, Color, double) override {}
  void draw_sprite_stretched(const Sprite&, int, double, double, double, double, Color, double) override {}
  void draw_sprite_part(const Sprite&, int, int, int, int, double, double, double, double, Color,
                        double) override {}
  void fill_rect(double, double, double, double, Color, double) override {}
  void draw_line(double, double, double, double, double, Color, double) override {}
};

const TypeRegistry& types() {
  return TypeRegistry::get();
}

bool outside(const Box& b, double left, double top, double right, double bottom) {
  return b.right <= left || b.left >= right || b.bottom <= top || b.top >= bottom;
}

Box box_or_point(const Instance& i) {
  if (auto b = i.bbox()) return *b;
  return Box{i.x, i.y, i.x, i.y};
}

}  // namespace

Room::Room(RoomDef def, RoomDeps deps)
    : def_(std::move(def)),
      deps_(std::move(deps)),
      particles_(std::make_unique<ParticleWorld>()),
      null_canvas_(std::make_unique<NullCanvas>()) {
  if (!deps_.assets) throw std::logic_error("a room needs an asset library");
  if (!deps_.audio) throw std::logic_error("a room needs an audio back end");
  canvas_ = null_canvas_.get();
}

Room::~Room() {
  // Instances may reach the room from their destructors; drop them while it still stands.
  for (auto& s : slots_) s.inst.reset();
  graveyard_.clear();
}

void Room::set_canvas(Canvas* canvas) {
  canvas_ = canvas ? canvas : null_canvas_.get();
}
Canvas& Room::canvas() {
  return *canvas_;
}
ParticleWorld& Room::particles() {
  return *particles_;
}

// --- instances --------------------------------------------------------------------------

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

template <class F>
bool Room::visit_members(TypeId cls, F&& f) const {
  if (cls < 0 || static_cast<std::size_t>(cls) >= types().size()) return false;
  for (TypeId d : types().info(cls).descendants) {
    if (static_cast<std::size_t>(d) >= by_type_.size()) continue;
    for (const Handle& h : by_type_[static_cast<std::size_t>(d)]) {
      Instance* i = get(h);
      if (!i || i->type_ != d) continue;
      if (f(*i)) return true;
    }
  }
  return false;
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

// --- probes -----------------------------------------------------------------------------

Instance* Room::instance_place(const Instance& self, double px, double py, TypeId cls) const {
  auto box = self.bbox_at(px, py);
  if (!box) return nullptr;
  Instance* found = nullptr;
  visit_members(cls, [&](Instance& o) {
    if (&o == &self) return false;
    auto ob = o.bbox();
    if (ob && ob->overlaps(*box)) {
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
    if (&o == except) return false;
    auto ob = o.bbox();
    if (ob && ob->contains(px, py)) {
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
    if (&o == except) return false;
    auto ob = o.bbox();
    if (ob && ob->overlaps(r)) {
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
    auto ob = o.bbox();
    if (ob && ob->contains(px, py)) out.push_back(&o);
    return false;
  });
  return out;
}

std::vector<Instance*> Room::all_at_point(double px, double py) const {
  std::vector<Instance*> out;
  for (const Handle& h : order_) {
    Instance* i = get(h);
    if (!i) continue;
    auto b = i->bbox();
    if (b && b->contains(px, py)) out.push_back(i);
  }
  return out;
}

// --- globals ------------------------------------------------------------------------------

void Room::set_lives(int n) {
  const int before = lives_;
  lives_ = n;
  if (n <= 0 && before > 0) {
    const auto order = snapshot();
    for_each_in_order(order, next_serial_, [](Instance& i) { i.on_no_more_lives(); });
  }
}

// --- views --------------------------------------------------------------------------------

void Room::update_views() {
  for (auto& v : views_) {
    if (!v.follow.valid()) continue;
    Instance* target = get(v.follow);
    if (!target) continue;
    v.x = std::clamp(target->x - v.w / 2, 0.0, std::max(0.0, def_.width - v.w));
    v.y = std::clamp(target->y - v.h / 2, 0.0, std::max(0.0, def_.height - v.h));
  }
}

double Room::pointer_x() const {
  const View& v = views_[static_cast<std::size_t>(draw_view_)];
  const double pw = v.port_w > 0 ? v.port_w : display_w_;
  return v.x + (input_.pointer_x - v.port_x) * (v.w > 0 ? v.w / pw : 1.0);
}

double Room::pointer_y() const {
  const View& v = views_[static_cast<std::size_t>(draw_view_)];
  const double ph = v.port_h > 0 ? v.port_h : display_h_;
  return v.y + (input_.pointer_y - v.port_y) * (v.h > 0 ? v.h / ph : 1.0);
}

double Room::pointer_gui_x() const {
  return display_w_ > 0 ? input_.pointer_x * gui_w_ / display_w_ : 0;
}
double Room::pointer_gui_y() const {
  return display_h_ > 0 ? input_.pointer_y * gui_h_ / display_h_ : 0;
}

// --- room flow ----------------------------------------------------------------------------

void Room::start() {
  if (started_) return;
  started_ = true;
  begin_room(true);
  collect_garbage();
}

void Room::begin_room(bool fresh_game) {
  (void)fresh_game;
  ++rooms_started_;
  tiles_.clear();
  backgrounds_ = Backgrounds{};
  backgrounds_.color = def_.background;
  particles_->clear();
  views_ = {};
  draw_view_ = 0;
  if (def_.setup) def_.setup(*this);
  // Every placed instance exists before the first create event runs, so a create event
  // can already find the instances placed after it.
  std::vector<Handle> placed;
  placed.reserve(def_.placements.size());
  for (const auto& p : def_.placements) placed.push_back(alloc(p.type, p.x, p.y)->handle_);
  for (const Handle& h : placed) {
    if (Instance* i = get(h)) run_create(*i);
  }
  const auto order = snapshot();
  for_each_in_order(order, next_serial_, [](Instance& i) { i.on_room_start(); });
}

void Room::end_room(bool keep_persistent) {
  const auto order = snapshot();
  for_each_in_order(order, next_serial_, [](Instance& i) { i.on_room_end(); });
  for (auto& slot : slots_) {
    if (!slot.inst) continue;
    if (keep_persistent && slot.inst->persistent && slot.inst->alive_) continue;
    std::uint32_t index = slot.inst->handle_.slot;
    slot.inst->alive_ = false;
    graveyard_.push_back(std::move(slot.inst));
    ++slot.generation;
    free_slots_.push_back(index);
  }
  needs_compaction_ = true;
  particles_->clear();
  async_.clear();
}

void Room::collect_garbage() {
  graveyard_.clear();
  if (!needs_compaction_) return;
  needs_compaction_ = false;
  auto stale = [this](const Handle& h) { return get(h) == nullptr; };
  order_.erase(std::remove_if(order_.begin(), order_.end(), stale), order_.end());
  for (std::size_t t = 0; t < by_type_.size(); ++t) {
    auto& b = by_type_[t];
    b.erase(std::remove_if(b.begin(), b.end(),
                           [&](const Handle& h) {
                             Instance* i = get(h);
                             return !i || i->type_ != static_cast<TypeId>(t);
                           }),
            b.end());
  }
}

// --- the frame ------------------------------------------------------------------------------

std::vector<Handle> Room::snapshot() const {
  return order_;
}

template <class F>
void Room::for_each_in_order(const std::vector<Handle>& order, std::uint64_t before_serial, F&& f) {
  for (const Handle& h : order) {
    Instance* i = get(h);
    if (!i || i->serial_ >= before_serial) continue;
    f(*i);
  }
}

void Room::run_frame(const FrameInput& input) {
  if (!started_) start();
  input_ = input;
  drawn_this_frame_ = false;

  // (1) answers from outside services
  std::deque<ds::Map> answers;
  answers.swap(async_);
  for (const auto& a : answers) {
    const auto order = snapshot();
    for_each_in_order(order, next_serial_, [&](Instance& i) { i.on_async(a); });
  }
  // (2) keys and pointer
  dispatch_input();
  // (3) alarms
  run_alarms();
  // (4) steps
  run_steps();
  // (5) motion, then leaving the room or a view
  run_motion_and_bounds();
  // (6) collisions
  run_collisions();
  // (7) end steps
  run_end_steps();
  // (8) animation
  run_animation();
  particles_->update(fx_rng_);
  // (9) drawing
  update_views();
  if (draw_enabled_) {
    run_draw();
    drawn_this_frame_ = true;
  }
  // (10) restarts and quitting
  const Pending p = pending_;
  pending_ = Pending::none;
  if (p == Pending::quit) {
    quit_ = true;
  } else if (p == Pending::game_restart) {
    end_room(false);
    collect_garbage();
    score_ = 0;
    lives_ = -1;
    frame_rate_ = 60;
    begin_room(true);
  } else if (p == Pending::room_restart) {
    end_room(true);
    collect_garbage();
    begin_room(false);
  }
  collect_garbage();
  ++frame_;
  clock_.advance_seconds(1.0 / 60.0);
  deps_.audio->advance(1.0 / 60.0);
}

void Room::dispatch_input() {
  for (std::size_t k = 0; k < static_cast<std::size_t>(Key::count); ++k) {
    if (!input_.key_pressed[k]) continue;
    const auto order = snapshot();
    for_each_in_order(order, next_serial_, [&](Instance& i) { i.on_key_press(static_cast<Key>(k)); });
  }
  for (std::size_t k = 0; k < static_cast<std::size_t>(Key::count); ++k) {
    if (!input_.key_released[k]) continue;
    const auto order = snapshot();
    for_each_in_order(order, next_serial_, [&](Instance& i) { i.on_key_release(static_cast<Key>(k)); });
  }
  const double px = pointer_x(), py = pointer_y();
  auto pointer_events = [&](bool press) {
    const auto order = snapshot();
    const std::uint64_t limit = next_serial_;
    for_each_in_order(order, limit, [&](Instance& i) {
      auto b = i.bbox();
      if (b && b->contains(px, py)) press ? i.on_press() : i.on_release();
    });
    for_each_in_order(order, limit,
                      [&](Instance& i) { press ? i.on_global_press() : i.on_global_release(); });
  };
  if (input_.pointer_pressed) pointer_events(true);
  if (input_.pointer_released) pointer_events(false);
}

void Room::run_alarms() {
  const auto order = snapshot();
  for_each_in_order(order, next_serial_, [](Instance& i) {
    for (int a = 0; a < Instance::kAlarms; ++a) {
      if (!i.alive_) return;
      auto& t = i.alarm[static_cast<std::size_t>(a)];
      if (t > 0 && --t == 0) {
        t = -1;
        i.on_alarm(a);
      }
    }
  });
}

void Room::run_steps() {
  auto order = snapshot();
  std::stable_sort(order.begin(), order.end(), [this](const Handle& a, const Handle& b) {
    const Instance* ia = get(a);
    const Instance* ib = get(b);
    const int pa = ia ? types().info(ia->type_).step_priority : 0;
    const int pb = ib ? types().info(ib->type_).step_priority : 0;
    return pa < pb;
  });
  for_each_in_order(order, next_serial_, [](Instance& i) {
    i.xprevious = i.x;
    i.yprevious = i.y;
    i.on_step();
  });
}

void Room::run_motion_and_bounds() {
  const auto order = snapshot();
  const std::uint64_t limit = next_serial_;
  for_each_in_order(order, limit, [](Instance& i) {
    i.x += i.hspeed;
    i.y += i.vspeed;
  });
  for_each_in_order(order, limit, [this](Instance& i) {
    const TypeId t = i.type_;
    const bool out = outside(box_or_point(i), 0, 0, def_.width, def_.height);
    if (out && !i.outside_room_) {
      i.outside_room_ = true;
      i.on_outside_room();
    } else if (!out) {
      i.outside_room_ = false;
    }
    for (std::size_t v = 0; v < views_.size(); ++v) {
      if (!i.alive_ || i.type_ != t) return;
      const View& view = views_[v];
      if (!view.visible) continue;
      const bool vout = outside(box_or_point(i), view.x, view.y, view.x + view.w, view.y + view.h);
      if (vout && !i.outside_view_[v]) {
        i.outside_view_[v] = true;
        i.on_outside_view(static_cast<int>(v));
      } else if (!vout) {
        i.outside_view_[v] = false;
      }
    }
  });
}

void Room::run_collisions() {
  const auto order = snapshot();
  std::vector<Instance*> others;
  for_each_in_order(order, next_serial_, [&](Instance& i) {
    const TypeId t = i.type_;
    const auto& classes = types().collision_classes(t);
    if (classes.empty()) return;
    auto box = i.bbox();
    if (!box) return;
    others.clear();
    for (TypeId cls : classes) {
      visit_members(cls, [&](Instance& o) {
        if (&o == &i) return false;
        auto ob = o.bbox();
        if (ob && ob->overlaps(*box) && std::find(others.begin(), others.end(), &o) == others.end())
          others.push_back(&o);
        return false;
      });
    }
    std::sort(others.begin(), others.end(), [](Instance* a, Instance* b) { return a->serial_ < b->serial_; });
    std::vector<Handle> handles;
    for (Instance* o : others) handles.push_back(o->handle_);
    for (const Handle& h : handles) {
      // An instance that died or changed type takes no further collisions of its old type.
      if (!i.alive_ || i.type_ != t) return;
      Instance* o = get(h);
      if (!o) continue;
      i.on_collision(*o);
    }
  });
}

void Room::run_end_steps() {
  const auto order = snapshot();
  for_each_in_order(order, next_serial_, [](Instance& i) { i.on_end_step(); });
}

void Room::run_animation() {
  const auto order = snapshot();
  for_each_in_order(order, next_serial_, [](Instance& i) {
    if (!i.sprite_index || i.image_speed == 0) return;
    const int n = i.sprite_index->frame_count();
    if (n <= 0) return;
    i.image_index += i.image_speed;
    if (i.image_index >= n) {
      i.image_index = std::fmod(i.image_index, static_cast<double>(n));
      i.on_animation_end();
    } else if (i.image_index < 0) {
      i.image_index = std::fmod(i.image_index, static_cast<double>(n)) + n;
      if (i.image_index >= n) i.image_index = 0;
      i.on_animation_end();
    }
  });
}

void Room::draw_backgrounds(Canvas& c) {
  const View& v = views_[static_cast<std::size_t>(draw_view_)];
  const double vx = v.visible ? v.x : 0, vy = v.visible ? v.y : 0;
  const double vw = v.visible ? v.w : surface_w_, vh = v.visible ? v.h : surface_h_;
  for (const auto& layer : backgrounds_.layer) {
    if (!layer.visible || !layer.image || layer.image->frame_count() == 0) continue;
    const double w = layer.image->width * std::abs(layer.xscale);
    const double h = layer.image->height * std::abs(layer.yscale);
    if (w <= 0 || h <= 0) continue;
    double x0 = layer.x, y0 = layer.y;
    if (layer.htiled) x0 = layer.x - std::ceil((layer.x - vx) / w) * w;
    if (layer.vtiled) y0 = layer.y - std::ceil((layer.y - vy) / h) * h;
    for (double yy = y0; yy < vy + vh; yy += h) {
      for (double xx = x0; xx < vx + vw; xx += w) {
        c.draw_sprite_part(*layer.image, 0, 0, layer.image->width, layer.image->height, xx, yy,
                           std::abs(layer.xscale), std::abs(layer.yscale));
        if (!layer.htiled) break;
      }
      if (!layer.vtiled) break;
    }
    if (!layer.vtiled && layer.extend_rows > 0)
      draw_layer_extension(c, layer, x0, y0 + h, vx + vw, vy, vy + vh);
  }
}

void Room::run_draw() {
  Canvas& c = *canvas_;
  const View& v = views_[static_cast<std::size_t>(draw_view_)];
  c.begin_frame(static_cast<int>(std::lround(surface_w_)), static_cast<int>(std::lround(surface_h_)),
                backgrounds_.color);
  c.set_offset(v.visible ? v.x : 0, v.visible ? v.y : 0);
  draw_backgrounds(c);
  draw_layers_and_instances(c);
  c.set_offset(0, 0);
  auto order = snapshot();
  std::stable_sort(order.begin(), order.end(), [this](const Handle& a, const Handle& b) {
    const Instance* ia = get(a);
    const Instance* ib = get(b);
    return (ia ? ia->depth : 0) > (ib ? ib->depth : 0);
  });
  for_each_in_order(order, next_serial_, [&](Instance& i) {
    if (i.visible) i.on_draw_gui(c);
  });
  c.set_fog(false);
  c.set_blend(Blend::normal);
}

void Room::draw_layers_and_instances(Canvas& c) {
  const View& v = views_[static_cast<std::size_t>(draw_view_)];
  const double vx = v.visible ? v.x : 0, vy = v.visible ? v.y : 0;
  const double vw = v.visible ? v.w : surface_w_, vh = v.visible ? v.h : surface_h_;
  auto order = snapshot();
  std::stable_sort(order.begin(), order.end(), [this](const Handle& a, const Handle& b) {
    const Instance* ia = get(a);
    const Instance* ib = get(b);
    return (ia ? ia->depth : 0) > (ib ? ib->depth : 0);
  });
  const std::vector<int> tile_depths = tiles_.depths();  // back first
  std::size_t next_layer = 0;
  std::vector<std::pair<ParticleHandle, int>> systems;  // back first, with their depths
  for (ParticleHandle h : particles_->draw_order()) systems.emplace_back(h, particles_->system(h)->depth);
  std::size_t next_system = 0;
  // Everything behind an instance of `depth_floor`: tile layers of that depth and deeper,
  // particle systems deeper than it (a system is drawn over the instances of its depth).
  auto draw_tiles_down_to = [&](int depth_floor, bool inclusive) {
    for (;;) {
      const bool tiles_left =
          next_layer < tile_depths.size() &&
          (inclusive ? tile_depths[next_layer] >= depth_floor : tile_depths[next_layer] > depth_floor);
      const bool systems_left = next_system < systems.size() &&
                                (systems[next_system].second > depth_floor || depth_floor == INT32_MIN);
      if (!tiles_left && !systems_left) break;
      if (systems_left && (!tiles_left || systems[next_system].second > tile_depths[next_layer])) {
        particles_->draw(systems[next_system++].first, c);
        continue;
      }
      tiles_.each(tile_depths[next_layer], [&](const Tile& t) {
        const double tw = t.width * t.xscale, th = t.height * t.yscale;
        if (t.x + tw < vx || t.x > vx + vw || t.y + th < vy || t.y > vy + vh || !t.sheet) return;
        c.draw_sprite_part(*t.sheet, t.left, t.top, t.width, t.height, t.x, t.y, t.xscale, t.yscale);
      });
      ++next_layer;
    }
  };
  const std::uint64_t limit = next_serial_;
  for (const Handle& h : order) {
    Instance* i = get(h);
    if (!i || i->serial_ >= limit) continue;
    // Tiles of a depth are drawn before the instances of the same depth.
    draw_tiles_down_to(i->depth, true);
    if (i->visible) i->on_draw(c);
  }
  draw_tiles_down_to(INT32_MIN, true);
}

}  // namespace engine
