#pragma once
// An instance of an object type: built-in variables (position, sprite, motion, alarms)
// and the events the room calls on it, in the order of Room::run_frame.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/types.h"
#include "engine/data/map.h"
#include "engine/gfx/canvas.h"
#include "engine/input/input.h"

namespace engine {

class Room;

// Refers to an instance by slot and generation; turns stale (get() gives null) once the
// instance is destroyed. Changing an instance into another type keeps its handle.
struct Handle {
  std::uint32_t slot = UINT32_MAX;
  std::uint32_t generation = 0;
  bool valid() const { return slot != UINT32_MAX; }
  bool operator==(const Handle&) const = default;
};

// Axis-aligned bounding box in room pixels, half-open: left <= x < right.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  bool contains(double px, double py) const { return left <= px && px < right && top <= py && py < bottom; }
  bool finite() const {
    return std::isfinite(left) && std::isfinite(right) && std::isfinite(top) && std::isfinite(bottom);
  }
};

class Instance {
 public:
  using Parent = Instance;
  static constexpr int kAlarms = 12;

  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  // --- identity -----------------------------------------------------------------------
  TypeId type() const { return type_; }
  Handle handle() const { return handle_; }
  Room& room() const { return *room_; }
  bool alive() const { return alive_; }
  // Order of creation in this game (later instances have larger numbers).
  std::uint64_t serial() const { return serial_; }
  bool is_a(TypeId cls) const { return TypeRegistry::get().is_a(type_, cls); }
  template <class T>
  bool is_a() const {
    return is_a(type_id<T>());
  }

  // --- built-in variables -----------------------------------------------------------------
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  double xprevious = 0, yprevious = 0;
  double hspeed = 0, vspeed = 0;  // built-in motion, px per frame, applied after the step
  const Sprite* sprite_index = nullptr;
  const Sprite* mask_index = nullptr;  // collision shape; the sprite when null
  double image_index = 0;
  double image_speed = 1;  // frames per frame
  double image_xscale = 1, image_yscale = 1;
  double image_angle = 0;  // degrees, counter-clockwise
  Color image_blend = kWhite;
  double image_alpha = 1;
  int depth = 0;  // lower is drawn in front
  bool visible = true;
  bool persistent = false;  // survives a room restart
  std::array<int, kAlarms> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  // Motion by direction (degrees, counter-clockwise, 0 right) and speed.
  void set_motion(double direction, double speed);
  double speed() const;

  // The collision box at the current position, or nullopt without a shape.
  std::optional<Box> bbox() const { return bbox_at(x, y); }
  std::optional<Box> bbox_at(double px, double py) const {
    Box b;
    if (!box_at(px, py, b)) return std::nullopt;
    return b;
  }
  // The same box written into `out`; false (and `out` untouched) without a shape. Inline,
  // since the room's probes call it for every candidate.
  bool box_at(double px, double py, Box& out) const {
    const Sprite* m = mask_index ? mask_index : sprite_index;
    if (!m || m->mask.empty()) return false;
    const double l = (m->mask.left - m->xorigin) * image_xscale;
    const double r = (m->mask.right - m->xorigin) * image_xscale;
    const double t = (m->mask.top - m->yorigin) * image_yscale;
    const double b = (m->mask.bottom - m->yorigin) * image_yscale;
    if (image_angle == 0) {
      out = Box{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
    } else {
      out = turned_box(l, t, r, b);
    }
    out.left += px;
    out.right += px;
    out.top += py;
    out.bottom += py;
    return true;
  }

  // Draws the current sprite frame with the built-in variables.
  void draw_self(Canvas& canvas) const;

  // --- events (all optional) ------------------------------------------------------------
  virtual void on_create() {}
  virtual void on_destroy() {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  virtual void on_alarm(int index) { (void)index; }
  virtual void on_draw(Canvas& canvas) { draw_self(canvas); }
  virtual void on_draw_gui(Canvas& canvas) { (void)canvas; }
  // The pointer went down / up over this instance's collision box (room coordinates).
  virtual void on_press() {}
  virtual void on_release() {}
  // The pointer went down / up anywhere.
  virtual void on_global_press() {}
  virtual void on_global_release() {}
  virtual void on_key_press(Key key) { (void)key; }
  virtual void on_key_release(Key key) { (void)key; }
  // Overlap with a member of a class this type registered with add_collision.
  virtual void on_collision(Instance& other) { (void)other; }
  virtual void on_animation_end() {}
  // The collision box went wholly outside the room / the view (once per leaving).
  virtual void on_outside_room() {}
  virtual void on_outside_view(int view) { (void)view; }
  virtual void on_room_start() {}
  virtual void on_room_end() {}
  // An answer from an outside service, delivered at the start of a frame.
  virtual void on_async(const ds::Map& answer) { (void)answer; }
  // The global lives counter fell to 0 or below.
  virtual void on_no_more_lives() {}
  // Called on the new instance when `old` changes into this type, before any create
  // event: copy the fields that the two types share.
  virtual void on_changed_from(Instance& old) { (void)old; }

 private:
  // The box around the shape's corners (l, t), (r, b) turned by image_angle.
  Box turned_box(double l, double t, double r, double b) const;

  friend class Room;
  Room* room_ = nullptr;
  TypeId type_ = kNoType;
  Handle handle_;
  std::uint64_t serial_ = 0;
  bool alive_ = true;
  bool outside_room_ = false;
  std::array<bool, 8> outside_view_{};
};

}  // namespace engine
