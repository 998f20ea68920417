// The room's kept lists against a plain scan of its instances: members by type (the probes,
// first, count, each), the step order and the draw order, while instances are made,
// destroyed, changed into other types, moved, reshaped and given new depths.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/audio/null_audio.h"
#include "engine/core/room.h"

namespace {

using engine::Instance;
using engine::Room;
using engine::TypeId;

engine::Sprite shape(const char* name, int w, int h, double xo, double yo, engine::MaskRect mask) {
  engine::Sprite s;
  s.name = name;
  s.width = w;
  s.height = h;
  s.xorigin = xo;
  s.yorigin = yo;
  s.frames.resize(1, engine::Image{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), 0)});
  s.mask = mask;
  return s;
}

// Built once and kept for the whole run, as instances and rooms hold pointers into it. ix_cell has
// its origin in the middle and a mask over the full picture, ix_thin an origin at the corner and a
// mask smaller than its picture.
const engine::Assets& index_assets() {
  static engine::Assets a = [] {
    engine::Assets x;
    x.add_sprite(shape("ix_cell", 32, 32, 16, 16, {0, 0, 32, 32}));
    x.add_sprite(shape("ix_thin", 8, 24, 0, 0, {2, 4, 6, 20}));
    return x;
  }();
  return a;
}

// What the frame's events saw, in order.
struct Seen {
  std::vector<const Instance*> steps, draws, guis;
};
// Null switches the recording off. The order test points it at a local, so TearDown clears it.
Seen* g_seen = nullptr;
// Depths that a draw event gives its instance, so the overlay pass sees changed depths.
int g_draw_depth = 0;

// Root of the test's types: ground, rock and pebble form a chain, pool is a second branch under
// ground, coin and lead stand directly below this. Step, draw and overlay events are noted here
// for all of them.
class ix_base : public Instance {
 public:
  static constexpr std::string_view kTypeName = "ix_base";
  using Parent = Instance;
  void on_create() override { sprite_index = index_assets().sprite("ix_cell"); }
  void on_step() override {
    if (g_seen) g_seen->steps.push_back(this);
  }
  void on_draw(engine::Canvas&) override {
    if (g_seen) g_seen->draws.push_back(this);
  }
  void on_draw_gui(engine::Canvas&) override {
    if (g_seen) g_seen->guis.push_back(this);
  }
};
class ix_ground : public ix_base {
 public:
  static constexpr std::string_view kTypeName = "ix_ground";
  using Parent = ix_base;
};
class ix_rock : public ix_ground {
 public:
  static constexpr std::string_view kTypeName = "ix_rock";
  using Parent = ix_ground;
};
class ix_pool : public ix_ground {
 public:
  static constexpr std::string_view kTypeName = "ix_pool";
  using Parent = ix_ground;
};
class ix_pebble : public ix_rock {
 public:
  static constexpr std::string_view kTypeName = "ix_pebble";
  using Parent = ix_rock;
};
class ix_coin : public ix_base {
 public:
  static constexpr std::string_view kTypeName = "ix_coin";
  using Parent = ix_base;
  void on_draw(engine::Canvas& c) override {
    ix_base::on_draw(c);
    // The draw is noted before the depth changes. The values run from -3 to 3 and start over: a
    // counter of 6 gives 3, and 7 gives -3 again.
    depth = (g_draw_depth++ % 7) - 3;
  }
};
// Steps before the others.
class ix_lead : public ix_base {
 public:
  static constexpr std::string_view kTypeName = "ix_lead";
  using Parent = ix_base;
};

// The step priorities are set on the first call, which SetUp makes before it creates a room. Lower
// numbers step first: lead has -1, pebble 2.
std::vector<TypeId> index_types() {
  static const std::vector<TypeId> types = [] {
    std::vector<TypeId> t = {engine::type_id<ix_base>(),   engine::type_id<ix_ground>(),
                             engine::type_id<ix_rock>(),   engine::type_id<ix_pool>(),
                             engine::type_id<ix_pebble>(), engine::type_id<ix_coin>(),
                             engine::type_id<ix_lead>()};
    auto& reg = engine::TypeRegistry::get();
    reg.set_step_priority(engine::type_id<ix_lead>(), -1);
    reg.set_step_priority(engine::type_id<ix_pebble>(), 2);
    return t;
  }();
  return types;
}

// The plain scan: members of `cls` bucket by exact type (in the class's own list of
// descendants), each in creation order.
std::vector<Instance*> scan_members(const Room& room, TypeId cls) {
  std::vector<Instance*> out;
  // Types form the outer loop, so a rock made before a pool still comes after it if the class
  // lists pool first.
  for (TypeId d : engine::TypeRegistry::get().info(cls).descendants) {
    for (Instance* i : room.all()) {
      if (i->type() == d) out.push_back(i);
    }
  }
  return out;
}

// Gives the first hit in bucket order, or null, and passes over instances without a box. The
// probes are compared with this very pointer, so a matching instance found in the wrong order
// counts as a mismatch too.
template <class Match>
Instance* scan_first(const Room& room, TypeId cls, Match&& match) {
  for (Instance* i : scan_members(room, cls)) {
    auto b = i->bbox();
    if (b && match(*i, *b)) return i;
  }
  return nullptr;
}

// Draw order puts the greatest depth first, step order the lowest priority. Equal keys keep
// creation order: depths 2, -1, 2 give the first, the third, then the second.
std::vector<const Instance*> stable_sorted(const Room& room, bool by_depth) {
  std::vector<Instance*> all = room.all();
  std::stable_sort(all.begin(), all.end(), [&](const Instance* a, const Instance* b) {
    if (by_depth) return a->depth > b->depth;
    const auto& reg = engine::TypeRegistry::get();
    return reg.info(a->type()).step_priority < reg.info(b->type()).step_priority;
  });
  return {all.begin(), all.end()};
}

class RoomIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    types = index_types();
    room = std::make_unique<Room>(engine::RoomDef{}, engine::RoomDeps{&index_assets(), &audio, ".", nullptr});
    room->start();
  }
  void TearDown() override { g_seen = nullptr; }

  // Mostly a crowd in and around a corner of the room, now and then far outside it.
  double coord() {
    if (pick(5) == 0) return std::uniform_real_distribution<double>(-700, 1900)(rng);
    return std::uniform_real_distribution<double>(-80, 720)(rng);
  }
  // Gives 0 to n - 1. n must be at least 1, which is why any_live checks for an empty room first.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  TypeId any_type() { return types[static_cast<std::size_t>(pick(static_cast<int>(types.size())))]; }
  Instance* any_live() {
    auto all = room->all();
    return all.empty() ? nullptr : all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))];
  }

  // One random change to the table of instances.
  void mutate() {
    Instance* i = any_live();
    // Two numbers in ten create and one destroys, so the crowd tends to grow; 8 and 9 fall to the
    // depth change.
    switch (pick(10)) {
      case 0:
      case 1:
        room->create(any_type(), coord(), coord());
        return;
      case 2:
        if (i) room->destroy(*i);
        return;
      case 3:
        if (i) room->change(*i, any_type(), pick(2) == 0);
        return;
      case 4:
        // The fields are written straight, with no call to the room, so its lists have to notice
        // the move by themselves.
        if (i) i->x = coord(), i->y = coord();
        return;
      case 5:
        // Cells and half cells: edges that just touch.
        if (i) i->x += 16 * (pick(5) - 2), i->y += 16 * (pick(5) - 2);
        return;
      case 6:
        if (i) {
          static const double kScales[] = {1, 2, -1, 0.5, 4};
          i->image_xscale = kScales[pick(5)];
          i->image_yscale = kScales[pick(5)];
          static const double kAngles[] = {0, 0, 90, 30};
          i->image_angle = kAngles[pick(4)];
        }
        return;
      case 7:
        if (i) {
          const engine::Sprite* shapes[] = {nullptr, index_assets().sprite("ix_cell"),
                                            index_assets().sprite("ix_thin")};
          // Null can be drawn for the mask and for the sprite, so an instance may end up with
          // neither.
          i->mask_index = shapes[pick(3)];
          if (pick(4) == 0) i->sprite_index = shapes[pick(3)];
        }
        return;
      default:
        // Only seven depths, -3 to 3, so ties are common and creation order matters.
        if (i) i->depth = pick(7) - 3;
        return;
    }
  }

  // Every probe and walk over a class agrees with the plain scan.
  void expect_probes_agree(int round) {
    for (int q = 0; q < 12; ++q) {
      const double px = coord(), py = coord();
      const double w = pick(3) * 16 + 1, h = pick(3) * 16 + 1;
      Instance* self = any_live();
      Instance* except = any_live();
      for (TypeId cls : types) {
        SCOPED_TRACE(testing::Message()
                     << "round " << round << " class " << engine::TypeRegistry::get().info(cls).name);
        if (self) {
          // The box self would have at the probed point. Without one the probe must find nothing.
          auto mine = self->bbox_at(px, py);
          Instance* want = !mine ? nullptr : scan_first(*room, cls, [&](Instance& o, const engine::Box& b) {
            return &o != self && b.overlaps(*mine);
          });
          EXPECT_EQ(room->instance_place(*self, px, py, cls), want);
        }
        EXPECT_EQ(room->instance_position(px, py, cls, except),
                  scan_first(*room, cls, [&](Instance& o, const engine::Box& b) {
                    return &o != except && b.contains(px, py);
                  }));
        const engine::Box r{px, py, px + w, py + h};
        // The corners go in reversed, far corner first, and the room must put them in order: with
        // px 10 and w 17 it gets 27 before 10, while the scan's box spans 10 to 27.
        EXPECT_EQ(room->collision_rectangle(px + w, py + h, px, py, cls),
                  scan_first(*room, cls, [&](Instance&, const engine::Box& b) { return b.overlaps(r); }));
        std::vector<Instance*> at;
        for (Instance* i : scan_members(*room, cls)) {
          if (auto b = i->bbox(); b && b->contains(px, py)) at.push_back(i);
        }
        // Bucket order, as scan_members gives it; the call without a class further down is held to
        // creation order.
        EXPECT_EQ(room->all_at_point(px, py, cls), at);
      }
      std::vector<Instance*> at;
      for (Instance* i : room->all()) {
        if (auto b = i->bbox(); b && b->contains(px, py)) at.push_back(i);
      }
      EXPECT_EQ(room->all_at_point(px, py), at);
    }
    // Unlike the probes above, these go in creation order across all subtypes: a pool made before
    // a rock comes first in a walk over ix_ground, whatever the class's list says.
    for (TypeId cls : types) {
      std::vector<Instance*> in_order;
      for (Instance* i : room->all()) {
        if (i->is_a(cls)) in_order.push_back(i);
      }
      EXPECT_EQ(room->count(cls), static_cast<int>(in_order.size()));
      EXPECT_EQ(room->first(cls), in_order.empty() ? nullptr : in_order.front());
      std::vector<Instance*> walked;
      room->each(cls, [&](Instance& i) { walked.push_back(&i); });
      EXPECT_EQ(walked, in_order);
    }
  }

  // A fixed seed repeats the same changes in each run. Adding or dropping one draw shifts all that
  // follow.
  std::mt19937 rng{20261229};
  std::vector<TypeId> types;
  engine::NullAudio audio;
  // Declared after audio and so destroyed before it, as the room is given a pointer to audio.
  std::unique_ptr<Room> room;
};

TEST_F(RoomIndexTest, ProbesAndWalksGiveWhatAScanOfEveryInstanceGives) {
  for (int round = 0; round < 150; ++round) {
    const int changes = pick(12);
    for (int k = 0; k < changes; ++k) mutate();
    // Within a frame (destroyed instances still held) and after it.
    expect_probes_agree(round);
    room->run_frame({});
    expect_probes_agree(round);
    if (HasFailure()) return;
  }
}

TEST_F(RoomIndexTest, ProbesOfAWorldHeldStillGiveWhatAScanGives) {
  for (int round = 0; round < 150; ++round) {
    const int changes = pick(12);
    for (int k = 0; k < changes; ++k) mutate();
    {
      // Moves and reshapes come before this line, since a held world must not move; the loop below
      // only creates, destroys and changes types. The guard lives to the end of the block, so the
      // hold is over before run_frame.
      const auto still = room->hold_still();
      expect_probes_agree(round);
      // Made, destroyed and changed while held: the cells follow.
      for (int k = 0; k < 3; ++k) {
        Instance* i = any_live();
        switch (pick(3)) {
          case 0:
            room->create(any_type(), coord(), coord());
            break;
          case 1:
            if (i) room->destroy(*i);
            break;
          default:
            if (i) room->change(*i, any_type(), pick(2) == 0);
            break;
        }
        expect_probes_agree(round);
      }
    }
    room->run_frame({});
    if (HasFailure()) return;
  }
}

#ifndef NDEBUG
TEST_F(RoomIndexTest, MovingWhileTheWorldHoldsStillIsCaughtInDebugBuilds) {
  Instance* a = room->create<ix_rock>(100, 100);
  Instance* b = room->create<ix_rock>(300, 100);
  // The statement runs in a child process, so the parent's room is untouched. The first probe, at
  // 110, is well clear of b at 300. Then b is moved during the hold, and the second probe has to
  // end the process with this message.
  EXPECT_DEATH(
      {
        const auto still = room->hold_still();
        EXPECT_NE(room->instance_place(*a, 110, 100, engine::type_id<ix_rock>()), b);
        b->x = 110;
        room->instance_place(*a, 110, 100, engine::type_id<ix_rock>());
      },
      "moved while the world held still");
}
#endif

TEST_F(RoomIndexTest, AnInstanceChangedBackToItsTypeIsCountedOnce) {
  Instance* a = room->create<ix_rock>(100, 100);
  Instance* b = room->change<ix_pool>(*a, false);
  // Both changes fall within one frame, so the counts must be right at once, before run_frame.
  // Each change returns the instance to use from there on.
  Instance* c = room->change<ix_rock>(*b, false);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(room->count<ix_rock>(), 1);
  EXPECT_EQ(room->count<ix_pool>(), 0);
  EXPECT_EQ(room->all_at_point(100, 100, engine::type_id<ix_rock>()), std::vector<Instance*>{c});
  room->run_frame({});
  // ix_ground covers rock and pool alike, so a leftover of either would raise this to 2.
  EXPECT_EQ(room->count<ix_ground>(), 1);
}

TEST_F(RoomIndexTest, StepAndDrawOrdersFollowPrioritiesAndDepthsLikeAStableSort) {
  Seen seen;
  g_seen = &seen;
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    const int changes = pick(12);
    for (int k = 0; k < changes; ++k) mutate();
    // The expected orders are taken before the frame, as coins change their depths while drawing.
    const auto steps = stable_sorted(*room, false);
    const auto draws = stable_sorted(*room, true);
    seen = {};
    room->run_frame({});
    EXPECT_EQ(seen.steps, steps);
    EXPECT_EQ(seen.draws, draws);
    // The coins took new depths while they were drawn.
    EXPECT_EQ(seen.guis, stable_sorted(*room, true));
    if (HasFailure()) return;
  }
}

}  // namespace
