// The room: its making, its canvas, the globals, the views and the flow from one room to the
// next. Its instances, probes and frame are in room_instances.cpp, room_probes.cpp and
// room_frame.cpp.
#include "engine/core/room.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/probe_grid.h"
#include "engine/core/room_walks.h"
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

}  // namespace

Room::Room(RoomDef def, RoomDeps deps)
    : def_(std::move(def)),
      deps_(std::move(deps)),
      particles_(std::make_unique<ParticleWorld>()),
      null_canvas_(std::make_unique<NullCanvas>()) {
  // assets() and audio() dereference these pointers unchecked, so a room without them is refused
  // here.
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
  // Null falls back to the room's own canvas, so canvas_ always points at something to draw on.
  canvas_ = canvas ? canvas : null_canvas_.get();
}
Canvas& Room::canvas() {
  return *canvas_;
}
ParticleWorld& Room::particles() {
  return *particles_;
}

// --- globals ------------------------------------------------------------------------------

void Room::set_lives(int n) {
  const int before = lives_;
  lives_ = n;
  // Only the crossing fires the event: 1 to 0 does, 0 to -1 does not, and neither does setting 0
  // from the initial -1. lives_ is already stored, so handlers read the new count.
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
    // A view whose target is gone stays where it last was.
    if (!target) continue;
    // In a room 1024 wide with a view of 540, a target at x 900 asks for 630 and gets 484. The
    // inner max keeps the upper bound at 0 when the view is wider than the room, since clamp needs
    // ordered bounds.
    v.x = std::clamp(target->x - v.w / 2, 0.0, std::max(0.0, def_.width - v.w));
    v.y = std::clamp(target->y - v.h / 2, 0.0, std::max(0.0, def_.height - v.h));
  }
}

double Room::pointer_x() const {
  const View& v = views_[static_cast<std::size_t>(draw_view_)];
  const double pw = v.port_w > 0 ? v.port_w : display_w_;
  // A view 1080 wide shown in a port of 540 doubles the offset: 100 px into the port is 200 px
  // into the view. A view without a width maps one to one.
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
  // Runs after the events have returned, because it frees the objects of instances destroyed
  // during them.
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
  // Must follow the resets above, which would otherwise wipe the views and layers it sets up.
  if (def_.setup) def_.setup(*this);
  // Every placed instance exists before the first create event runs, so a create event
  // can already find the instances placed after it.
  std::vector<Handle> placed;
  placed.reserve(def_.placements.size());
  for (const auto& p : def_.placements) placed.push_back(alloc(p.type, p.x, p.y)->handle_);
  for (const Handle& h : placed) {
    // Handles are looked up afresh because an earlier create event may have destroyed a later
    // instance or changed it into another object.
    if (Instance* i = get(h)) run_create(*i);
  }
  const auto order = snapshot();
  for_each_in_order(order, next_serial_, [](Instance& i) { i.on_room_start(); });
}

void Room::end_room(bool keep_persistent) {
  const auto order = snapshot();
  // Room-end events run before anything is removed, so handlers still find the other instances.
  for_each_in_order(order, next_serial_, [](Instance& i) { i.on_room_end(); });
  for (auto& slot : slots_) {
    if (!slot.inst) continue;
    if (keep_persistent && slot.inst->persistent && slot.inst->alive_) continue;
    // Read before the move below, which leaves slot.inst null.
    std::uint32_t index = slot.inst->handle_.slot;
    slot.inst->alive_ = false;
    grid_stale_ = true;
    remove_member(*slot.inst);
    // The object outlives its removal until collect_garbage(), so raw pointers to it stay usable
    // for now.
    graveyard_.push_back(std::move(slot.inst));
    // Makes old handles stale even after the slot is reused: a handle with generation 2 no longer
    // matches a slot at 3, and get() returns null.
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
  // remove_if keeps the survivors in their relative order, so none of these lists needs sorting
  // again.
  order_.erase(std::remove_if(order_.begin(), order_.end(), stale), order_.end());
  auto stale_entry = [&](const Ordered& e) { return stale(e.handle); };
  step_order_.erase(std::remove_if(step_order_.begin(), step_order_.end(), stale_entry), step_order_.end());
  depth_order_.erase(std::remove_if(depth_order_.begin(), depth_order_.end(), stale_entry),
                     depth_order_.end());
  depth_newcomers_.erase(std::remove_if(depth_newcomers_.begin(), depth_newcomers_.end(), stale),
                         depth_newcomers_.end());
  // depth_handles_ mirrors depth_order_, which has just lost entries.
  depth_handles_stale_ = true;
}

std::vector<Handle> Room::snapshot() const {
  // Returned as a copy, so event handlers that create or destroy instances can alter order_
  // without disturbing the walk in progress.
  return order_;
}

}  // namespace engine
