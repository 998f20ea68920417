// The room's frame: every event of one frame in its fixed order, then the drawing.
#include "engine/core/room.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/room_walks.h"
#include "engine/particles/particles.h"

namespace engine {

namespace {

// Edges that merely touch count as outside. A box whose right edge is at 0 is already outside a
// room that begins at 0.
bool outside(const Box& b, double left, double top, double right, double bottom) {
  return b.right <= left || b.left >= right || b.bottom <= top || b.top >= bottom;
}

// An instance without a box is treated as a zero-size box at its position, so it can still get the
// outside events.
Box box_or_point(const Instance& i) {
  Box b;
  if (i.box_at(i.x, i.y, b)) return b;
  return Box{i.x, i.y, i.x, i.y};
}

}  // namespace

void Room::run_frame(const FrameInput& input) {
  if (!started_) start();
  input_ = input;
  drawn_this_frame_ = false;

  // (1) answers from outside services
  std::deque<ds::Map> answers;
  // The swap empties async_ before any handler runs. An answer queued by a handler therefore waits
  // for the next frame and cannot disturb this loop.
  answers.swap(async_);
  for (const auto& a : answers) {
    // The snapshot and the serial limit are taken again for each answer, so an instance made while
    // one answer is handled can receive the next.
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
  // Cleared before the request is acted on, so a new request made during end_room or begin_room is
  // not wiped out by this reset.
  pending_ = Pending::none;
  if (p == Pending::quit) {
    quit_ = true;
  } else if (p == Pending::game_restart) {
    end_room(false);
    collect_garbage();
    // Reset between the two calls: whatever end_room runs still sees the old score and lives, and
    // whatever begin_room runs sees the fresh ones.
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
  // Time moves by a fixed step per call and not by measured time, so 60 calls add one second
  // however long they really took.
  clock_.advance_seconds(1.0 / 60.0);
  deps_.audio->advance(1.0 / 60.0);
}

// Key presses go out first in key order, then releases, then the pointer. A key pressed and
// released within one frame gives both events, press first.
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
    // Both passes below share one snapshot and one limit, so an instance made by a press handler
    // does not get the global press of the same click.
    const std::uint64_t limit = next_serial_;
    for_each_in_order(order, limit, [&](Instance& i) {
      // The box is read when the instance's turn comes, so a move made by an earlier handler
      // counts. Instances without a box get only the global event.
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
    // Most instances have no alarm set.
    bool set = false;
    for (const int t : i.alarm) set = set || t > 0;
    if (!set) return;
    for (int a = 0; a < Instance::kAlarms; ++a) {
      // A handler may destroy or change the instance. Either one clears alive_ on this object,
      // which stays readable in the graveyard, and its remaining alarms are not counted down in
      // this pass.
      if (!i.alive_) return;
      auto& t = i.alarm[static_cast<std::size_t>(a)];
      // An alarm set to 3 goes 2, 1, 0 and fires on the third pass; zero and negative values stay
      // idle. It is set to -1 before the handler runs so that the handler can arm it again. A
      // handler that sets a higher-numbered alarm has it counted down in this same pass.
      if (t > 0 && --t == 0) {
        t = -1;
        i.on_alarm(a);
      }
    }
  });
}

void Room::run_steps() {
  const auto order = step_snapshot();
  for_each_in_order(order, next_serial_, [](Instance& i) {
    // Saved before on_step, so xprevious and yprevious hold the position from before both the step
    // event and the motion that follows it.
    i.xprevious = i.x;
    i.yprevious = i.y;
    i.on_step();
  });
}

void Room::run_motion_and_bounds() {
  const auto order = snapshot();
  const std::uint64_t limit = next_serial_;
  // Everyone moves before anyone is tested, so the outside handlers below find all instances at
  // their new positions.
  for_each_in_order(order, limit, [](Instance& i) {
    i.x += i.hspeed;
    i.y += i.vspeed;
  });
  for_each_in_order(order, limit, [this](Instance& i) {
    const TypeId t = i.type_;
    // The box is taken again only after an event, which may have moved the instance.
    Box box = box_or_point(i);
    const bool out = outside(box, 0, 0, def_.width, def_.height);
    // The flag makes this fire once per crossing, until the instance has been back inside. It is
    // set before the handler because change() copies it: a replacement made by the handler then
    // does not count as newly outside.
    if (out && !i.outside_room_) {
      i.outside_room_ = true;
      i.on_outside_room();
      box = box_or_point(i);
    } else if (!out) {
      i.outside_room_ = false;
    }
    for (std::size_t v = 0; v < views_.size(); ++v) {
      const View& view = views_[v];
      // A hidden view leaves its flag as it was. An instance that was outside when the view was
      // hidden gets no second event if it is still outside when the view returns.
      if (!view.visible) continue;
      // Tested for each view, since the room event or an earlier view's event may have destroyed
      // or changed the instance.
      if (!i.alive_ || i.type_ != t) return;
      const bool vout = outside(box, view.x, view.y, view.x + view.w, view.y + view.h);
      if (vout && !i.outside_view_[v]) {
        i.outside_view_[v] = true;
        i.on_outside_view(static_cast<int>(v));
        box = box_or_point(i);
      } else if (!vout) {
        i.outside_view_[v] = false;
      }
    }
  });
}

// Partners are gathered first and the events run afterwards, because visit_members forbids making,
// destroying or changing instances during its walk. Overlap is not tested again between events, so
// a partner pushed away by an earlier handler is still reported.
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
        // The listed classes can overlap, for example a class and one of its descendants, so the
        // same partner may be visited twice and must be added once.
        if (ob && ob->overlaps(*box) && std::find(others.begin(), others.end(), &o) == others.end())
          others.push_back(&o);
        return false;
      });
    }
    // visit_members goes type by type; sorting by serial makes the events run in creation order
    // across types.
    std::sort(others.begin(), others.end(), [](Instance* a, Instance* b) { return a->serial_ < b->serial_; });
    std::vector<Handle> handles;
    // Handles replace the pointers because a handler may destroy a later partner, which get() then
    // skips, or change it, in which case the handle leads to its replacement.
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
      // With 4 frames, 3.75 + 0.5 = 4.25 wraps to 0.25. The event runs once per frame, even if the
      // speed passes the end more than once.
      i.image_index = std::fmod(i.image_index, static_cast<double>(n));
      i.on_animation_end();
    } else if (i.image_index < 0) {
      // Going backwards with 4 frames, 0.25 - 0.5 = -0.25 becomes 3.75.
      i.image_index = std::fmod(i.image_index, static_cast<double>(n)) + n;
      // An index of exactly -4 with 4 frames gives 0 + 4 = 4, and a tiny negative one can round up
      // to 4. Both are past the last frame, so they become 0.
      if (i.image_index >= n) i.image_index = 0;
      i.on_animation_end();
    }
  });
}

// Works in two passes: front to back to place each layer and find how far down it can still be
// seen, then back to front to draw it down to that row.
void Room::draw_backgrounds(Canvas& c) {
  const View& v = views_[static_cast<std::size_t>(draw_view_)];
  const double vx = v.visible ? v.x : 0, vy = v.visible ? v.y : 0;
  const double vw = v.visible ? v.w : surface_w_, vh = v.visible ? v.h : surface_h_;
  struct Placed {
    double x0 = 0, y0 = 0, w = 0, h = 0;
  };
  std::array<Placed, Backgrounds::kLayers> placed{};
  // What a layer in front hides need not be drawn: each layer stops a couple of rows below
  // the first row from which some layer in front of it covers the view down to its bottom.
  constexpr int kCoverMargin = 2;
  std::array<double, Backgrounds::kLayers> bottom{};
  double covered_from = vy + vh;
  for (int i = Backgrounds::kLayers - 1; i >= 0; --i) {
    const auto& layer = backgrounds_.layer[static_cast<std::size_t>(i)];
    // Recorded before this layer's own cover is added, so a layer is cut only by those in front of
    // it. In a view from 0 to 240, a front layer covering from row 100 still draws to 240 itself,
    // and those behind it stop at 102.
    bottom[static_cast<std::size_t>(i)] = covered_from;
    if (!layer.visible || !layer.image || layer.image->frame_count() == 0) continue;
    Placed& p = placed[static_cast<std::size_t>(i)];
    p.w = layer.image->width * std::abs(layer.xscale);
    p.h = layer.image->height * std::abs(layer.yscale);
    if (p.w <= 0 || p.h <= 0) continue;
    p.x0 = layer.x;
    p.y0 = layer.y;
    // Moves the start back by whole copies to the last one at or before the view's edge. For x =
    // 100, width 64 and a view at 0, that is 100 - 2 * 64 = -28.
    if (layer.htiled) p.x0 = layer.x - std::ceil((layer.x - vx) / p.w) * p.w;
    if (layer.vtiled) p.y0 = layer.y - std::ceil((layer.y - vy) / p.h) * p.h;
    // With another blend or with fog, no layer counts as covering, and those behind are drawn in
    // full.
    if (c.blend() != Blend::normal || c.fog()) continue;
    const int foot = backgrounds_.foot[static_cast<std::size_t>(i)].first_row(layer.image->frames[0]);
    if (auto row = layer_cover_row(layer, foot, p.y0, vy, vh))
      covered_from = std::min(covered_from, vy + *row + kCoverMargin);
  }
  for (int i = 0; i < Backgrounds::kLayers; ++i) {
    const auto& layer = backgrounds_.layer[static_cast<std::size_t>(i)];
    if (!layer.visible || !layer.image || layer.image->frame_count() == 0) continue;
    const Placed& p = placed[static_cast<std::size_t>(i)];
    if (p.w <= 0 || p.h <= 0) continue;
    const double until = bottom[static_cast<std::size_t>(i)];
    if (until <= vy) continue;  // wholly hidden
    const double ys = std::abs(layer.yscale);
    for (double yy = p.y0; yy < until; yy += p.h) {
      // A copy reaching into the hidden part loses its hidden rows (at a whole-number scale,
      // where the rows it keeps land exactly where they did).
      int rows = layer.image->height;
      // At scale 2, a copy starting at 80 with a limit of 102 keeps ceil(22 / 2) = 11 rows of its
      // image. At a fractional scale the whole copy is drawn.
      if (yy + p.h > until && ys == std::floor(ys))
        rows = std::min(rows, static_cast<int>(std::ceil((until - yy) / ys)));
      for (double xx = p.x0; xx < vx + vw; xx += p.w) {
        c.draw_sprite_part(*layer.image, 0, 0, layer.image->width, rows, xx, yy, std::abs(layer.xscale), ys);
        if (!layer.htiled) break;
      }
      if (!layer.vtiled) break;
    }
    if (!layer.vtiled && layer.extend_rows > 0)
      draw_layer_extension(c, layer, p.x0, p.y0 + p.h, vx + vw, vy, until);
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
  // The world was drawn relative to the view; with the offset at zero, the on_draw_gui events work
  // in surface coordinates.
  c.set_offset(0, 0);
  // Taken again because on_draw handlers may have made or destroyed instances or altered depths.
  // The reference is to the room's own list, which the next depth_snapshot call may rewrite.
  const auto& order = depth_snapshot();
  for_each_in_order(order, next_serial_, [&](Instance& i) {
    if (i.visible) i.on_draw_gui(c);
  });
  // Whatever the draw handlers left set, the frame ends in the state in which draw_backgrounds can
  // leave out hidden rows.
  c.set_fog(false);
  c.set_blend(Blend::normal);
}

// Merges three lists sorted back to front: tile layers, particle systems and instances. Two
// cursors move only forwards, so each tile layer and system is drawn once.
void Room::draw_layers_and_instances(Canvas& c) {
  const View& v = views_[static_cast<std::size_t>(draw_view_)];
  const double vx = v.visible ? v.x : 0, vy = v.visible ? v.y : 0;
  const double vw = v.visible ? v.w : surface_w_, vh = v.visible ? v.h : surface_h_;
  const auto& order = depth_snapshot();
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
      // The deeper of the two goes first, and tiles win a tie. With tiles at 100 and 50, systems
      // at 80 and 50 and an instance at 50, the order is tiles 100, system 80, tiles 50, the
      // instance, then system 50.
      if (systems_left && (!tiles_left || systems[next_system].second > tile_depths[next_layer])) {
        particles_->draw(systems[next_system++].first, c);
        continue;
      }
      tiles_.each_touching(tile_depths[next_layer], vx, vy, vx + vw, vy + vh, [&](const Tile& t) {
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
  // Draws what is left in front of the last instance, or everything when the room has no
  // instances. INT32_MIN also lets through systems of that very depth, which the strict comparison
  // would hold back.
  draw_tiles_down_to(INT32_MIN, true);
}

}  // namespace engine
