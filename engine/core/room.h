#pragma once
// The one room that holds the whole game: its instances and their events, the views, the
// tile and background layers, and the runtime services the game calls (audio, clock,
// random numbers, the global score and lives). Room::run_frame plays one frame.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/instance.h"
#include "engine/core/types.h"
#include "engine/data/map.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "engine/time/clock.h"
#include "engine/world/backgrounds.h"
#include "engine/world/tiles.h"

namespace engine {

class ParticleWorld;
class ProbeGrid;

// Whatever the game attaches to the room (its services and settings); instances reach it
// through Room::host().
class RoomHost {
 public:
  virtual ~RoomHost() = default;
};

struct View {
  bool visible = false;
  double x = 0, y = 0, w = 0, h = 0;                      // room area shown
  double port_x = 0, port_y = 0, port_w = 0, port_h = 0;  // where on the display
  Handle follow;                                          // centred on this instance, clamped to the room
};

struct Placement {
  TypeId type = kNoType;
  double x = 0, y = 0;
};

struct RoomDef {
  int width = 1024;
  int height = 768;
  Color background = kBlack;
  std::vector<Placement> placements;  // created in this order at every room start
  // Runs at every room start before the placed instances: views and background layers.
  std::function<void(Room&)> setup;
};

struct RoomDeps {
  const Assets* assets = nullptr;
  Audio* audio = nullptr;
  std::filesystem::path workdir = ".";
  RoomHost* host = nullptr;
};

class Room {
 public:
  static constexpr int kViews = 8;

  Room(RoomDef def, RoomDeps deps);
  ~Room();
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;

  // Starts the first room (placed instances, create and room-start events).
  void start();
  // Plays one frame from `input`; draws on the canvas when drawing is enabled.
  void run_frame(const FrameInput& input);

  // --- instances -----------------------------------------------------------------------
  // Creates an instance and runs its create event at once.
  Instance* create(TypeId type, double x, double y);
  template <class T>
  T* create(double x, double y) {
    return static_cast<T*>(create(type_id<T>(), x, y));
  }
  // Destroys an instance (its destroy event runs at once unless `run_event` is false).
  void destroy(Instance& inst, bool run_event = true);
  // Turns `inst` into `type`, keeping its handle, place in the order and built-in
  // variables. With `perform_events`, the old type's destroy and the new type's create
  // event run. Returns the instance in its new form.
  Instance* change(Instance& inst, TypeId type, bool perform_events);
  template <class T>
  T* change(Instance& inst, bool perform_events) {
    return static_cast<T*>(change(inst, type_id<T>(), perform_events));
  }

  Instance* get(Handle h) const {
    if (h.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.slot];
    if (s.generation != h.generation || !s.inst || !s.inst->alive_) return nullptr;
    return s.inst.get();
  }
  template <class T>
  T* get(Handle h) const {
    Instance* i = get(h);
    return i && i->is_a<T>() ? static_cast<T*>(i) : nullptr;
  }
  // The earliest-created live member of a class.
  Instance* first(TypeId cls) const;
  template <class T>
  T* first() const {
    return static_cast<T*>(first(type_id<T>()));
  }
  int count(TypeId cls) const;
  template <class T>
  int count() const {
    return count(type_id<T>());
  }
  int instance_count() const;
  // Calls f on every live member of the class; instances created during the walk are
  // not visited, destroyed ones are skipped.
  void each(TypeId cls, const std::function<void(Instance&)>& f);
  template <class T, class F>
  void each(F&& f) {
    const TypeId cls = type_id<T>();
    const std::vector<Instance*> members = members_in_order(cls);
    for (Instance* i : members) {
      // Members destroyed or changed by an earlier call are skipped (their objects last
      // until the end of the frame).
      if (i->alive_) f(static_cast<T&>(*i));
    }
  }
  // Live instances of every type, in creation order.
  std::vector<Instance*> all() const;

  // --- probes ----------------------------------------------------------------------------
  // A member of `cls` (other than `self`) that `self`'s shape placed at (px, py) overlaps.
  Instance* instance_place(const Instance& self, double px, double py, TypeId cls) const;
  bool place_meeting(const Instance& self, double px, double py, TypeId cls) const {
    return instance_place(self, px, py, cls) != nullptr;
  }
  // A member of `cls` whose shape covers the point.
  Instance* instance_position(double px, double py, TypeId cls, const Instance* except = nullptr) const;
  // A member of `cls` whose shape overlaps the rectangle [x1, x2) x [y1, y2).
  Instance* collision_rectangle(double x1, double y1, double x2, double y2, TypeId cls,
                                const Instance* except = nullptr) const;
  // Every member of `cls` whose shape covers the point.
  std::vector<Instance*> all_at_point(double px, double py, TypeId cls) const;
  // Every instance of any type whose shape covers the point.
  std::vector<Instance*> all_at_point(double px, double py) const;

  // --- holding still ---------------------------------------------------------------------
  // While the guard lives, the caller promises that no instance moves or changes its shape
  // (position, sprite, mask, scale, angle); the probes then answer from a grid of cells
  // built on first use, with the same answers. Instances may still be made, destroyed and
  // changed (the grid is built afresh after). Guards nest. Debug builds check the promise.
  class StillWorld {
   public:
    explicit StillWorld(Room& room);
    ~StillWorld();
    StillWorld(const StillWorld&) = delete;
    StillWorld& operator=(const StillWorld&) = delete;

   private:
    Room* room_;
  };
  [[nodiscard]] StillWorld hold_still() { return StillWorld(*this); }

  // --- room and game flow -------------------------------------------------------------------
  int width() const { return def_.width; }
  int height() const { return def_.height; }
  // Requests at the end of this frame.
  void restart_room() { pending_ = std::max(pending_, Pending::room_restart); }
  void restart_game() { pending_ = std::max(pending_, Pending::game_restart); }
  void quit() { pending_ = Pending::quit; }
  bool quit_requested() const { return quit_; }
  int rooms_started() const { return rooms_started_; }
  std::uint64_t frame() const { return frame_; }

  // --- views and display -------------------------------------------------------------------
  View& view(int i) { return views_[static_cast<std::size_t>(i)]; }
  const View& view(int i) const { return views_[static_cast<std::size_t>(i)]; }
  // The view that is drawn and through which the pointer is read.
  int draw_view() const { return draw_view_; }
  void set_draw_view(int i) { draw_view_ = i; }
  // Places following views on their targets, clamped to the room.
  void update_views();
  int display_width() const { return display_w_; }
  int display_height() const { return display_h_; }
  void set_display_size(int w, int h) {
    display_w_ = w;
    display_h_ = h;
  }
  // Size of the screen-overlay layer and of the surface the world is drawn on.
  double gui_width() const { return gui_w_; }
  double gui_height() const { return gui_h_; }
  void set_gui_size(double w, double h) {
    gui_w_ = w;
    gui_h_ = h;
  }
  double surface_width() const { return surface_w_; }
  double surface_height() const { return surface_h_; }
  void set_surface_size(double w, double h) {
    surface_w_ = w;
    surface_h_ = h;
  }
  // The pointer in room coordinates (through the drawn view) and in overlay coordinates.
  double pointer_x() const;
  double pointer_y() const;
  double pointer_gui_x() const;
  double pointer_gui_y() const;
  const FrameInput& input() const { return input_; }

  // --- layers ---------------------------------------------------------------------------
  TileLayers& tiles() { return tiles_; }
  const TileLayers& tiles() const { return tiles_; }
  Backgrounds& backgrounds() { return backgrounds_; }
  const Backgrounds& backgrounds() const { return backgrounds_; }
  ParticleWorld& particles();

  // --- drawing --------------------------------------------------------------------------
  // The canvas the draw events paint on (a null canvas unless one is set).
  void set_canvas(Canvas* canvas);
  Canvas& canvas();
  // Whether this and later frames are drawn (draw events do not run in skipped frames).
  void set_draw_enabled(bool on) { draw_enabled_ = on; }
  bool draw_enabled() const { return draw_enabled_; }
  bool drawn_this_frame() const { return drawn_this_frame_; }

  // --- time ------------------------------------------------------------------------------
  int frame_rate() const { return frame_rate_; }
  void set_frame_rate(int fps) { frame_rate_ = fps; }
  // The measured rate: pinned at the set rate unless a measurement is given.
  double measured_fps() const { return measured_fps_ ? *measured_fps_ : frame_rate_; }
  void set_measured_fps(std::optional<double> fps) { measured_fps_ = fps; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Random& rng() { return rng_; }
  Random& fx_rng() { return fx_rng_; }

  // --- globals ---------------------------------------------------------------------------
  double score() const { return score_; }
  void set_score(double s) { score_ = s; }
  int lives() const { return lives_; }
  // Raises every instance's no-more-lives event when the count falls to 0 or below.
  void set_lives(int n);

  // --- outside ------------------------------------------------------------------------------
  const Assets& assets() const { return *deps_.assets; }
  Audio& audio() { return *deps_.audio; }
  const std::filesystem::path& workdir() const { return deps_.workdir; }
  RoomHost* host() const { return deps_.host; }
  // Queues an answer for every instance's asynchronous event at the next frame's start.
  void post_async(ds::Map answer) { async_.push_back(std::move(answer)); }

 private:
  enum class Pending { none, room_restart, game_restart, quit };
  struct Slot {
    std::unique_ptr<Instance> inst;
    std::uint32_t generation = 0;
  };

  // An entry of a kept order: the instance and the key it is sorted by (ties broken by
  // creation).
  struct Ordered {
    Handle handle;
    int key = 0;
    std::uint64_t serial = 0;
  };

  Instance* alloc(TypeId type, double x, double y);
  // The live members of a class in creation order.
  std::vector<Instance*> members_in_order(TypeId cls) const;
  void add_member(Instance& inst);
  void remove_member(Instance& inst);
  // The step order: by the types' step priorities, then by creation.
  void insert_step_entry(const Instance& inst);
  void restep_if_priorities_changed();
  std::vector<Handle> step_snapshot();
  // The draw order (deepest first, then by creation), brought up to date with the depths,
  // creations and destructions since it was last taken.
  // The handles stay as they are until the next call.
  const std::vector<Handle>& depth_snapshot();
  void run_create(Instance& inst);
  void begin_room(bool fresh_game);
  void end_room(bool keep_persistent);
  void collect_garbage();
  std::vector<Handle> snapshot() const;
  template <class F>
  void for_each_in_order(const std::vector<Handle>& order, std::uint64_t before_serial, F&& f);
  void dispatch_input();
  void run_alarms();
  void run_steps();
  void run_motion_and_bounds();
  void run_collisions();
  void run_end_steps();
  void run_animation();
  void run_draw();
  void draw_backgrounds(Canvas& c);
  void draw_layers_and_instances(Canvas& c);
  // The grid of the world held still, or null while it may move.
  const ProbeGrid* still_grid() const;
  // Members (exact type buckets) of a class.
  template <class F>
  bool visit_members(TypeId cls, F&& f) const;
  // The first member of `cls` in visiting order whose shape `match(member, box)` takes among
  // those whose cells meet `q` (held still) or among all (otherwise).
  template <class Match>
  Instance* first_meeting(TypeId cls, const Box& q, Match&& match) const;

  RoomDef def_;
  RoomDeps deps_;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_slots_;
  std::vector<Handle> order_;                    // creation order
  std::vector<std::vector<Instance*>> members_;  // live instances by exact type, creation order
  std::vector<Ordered> step_order_;              // may hold stale entries until compaction
  std::uint64_t step_types_version_ = 0;
  std::vector<Ordered> depth_order_;     // as of the last depth_snapshot()
  std::vector<Handle> depth_newcomers_;  // made since then
  std::vector<Handle> depth_handles_;    // depth_order_'s handles
  bool depth_handles_stale_ = false;
  int still_ = 0;  // StillWorld guards alive
  mutable std::unique_ptr<ProbeGrid> grid_;
  mutable bool grid_stale_ = true;
  std::vector<std::unique_ptr<Instance>> graveyard_;  // freed at the end of the frame
  std::uint64_t next_serial_ = 1;
  bool needs_compaction_ = false;

  std::array<View, kViews> views_{};
  int draw_view_ = 0;
  int display_w_ = 540, display_h_ = 960;
  double gui_w_ = 540, gui_h_ = 960;
  double surface_w_ = 540, surface_h_ = 960;

  TileLayers tiles_;
  Backgrounds backgrounds_;
  std::unique_ptr<ParticleWorld> particles_;

  std::unique_ptr<Canvas> null_canvas_;
  Canvas* canvas_ = nullptr;
  bool draw_enabled_ = true;
  bool drawn_this_frame_ = false;

  int frame_rate_ = 60;
  std::optional<double> measured_fps_;
  Clock clock_ = Clock::manual(0);
  Random rng_;
  Random fx_rng_{2};

  double score_ = 0;
  int lives_ = -1;

  FrameInput input_;
  std::deque<ds::Map> async_;
  Pending pending_ = Pending::none;
  bool quit_ = false;
  bool started_ = false;
  int rooms_started_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
