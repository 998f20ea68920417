// The room's contract with the game: frame order, creation and destruction inside events,
// changing type, restarts, probes, views and the global counters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/null_audio.h"
#include "engine/core/room.h"

namespace {

using engine::Instance;
using engine::Room;

// Points at the running test's event list between SetUp and TearDown. Outside that span it is null
// and log() drops the entry, so handlers can log without checking.
std::vector<std::string>* g_log = nullptr;
void log(const std::string& s) {
  if (g_log) g_log->push_back(s);
}

// Builds a sprite of four blank frames with its origin in the middle and its mask over the whole
// image. At the default size an unscaled instance at (x, y) therefore covers x - 16 up to x + 16
// and the same in y, which the probe, press and leaving tests count on. The four frames set the
// timing of the animation tests.
engine::Sprite cell_sprite(const char* name, int w = 32, int h = 32) {
  engine::Sprite s;
  s.name = name;
  s.width = w;
  s.height = h;
  s.xorigin = w / 2.0;
  s.yorigin = h / 2.0;
  s.frames.resize(4, engine::Image{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), 0)});
  s.mask = {0, 0, static_cast<double>(w), static_cast<double>(h)};
  return s;
}

// Built on the first call and kept until the program ends, so the sprite pointers that cell()
// hands out stay valid from one test to the next.
const engine::Assets& test_assets() {
  static engine::Assets a = [] {
    engine::Assets x;
    x.add_sprite(cell_sprite("cell"));
    return x;
  }();
  return a;
}
const engine::Sprite* cell() {
  return test_assets().sprite("cell");
}

// A type that logs every event it receives, tagged with its name.
class t_logger : public Instance {
 public:
  static constexpr std::string_view kTypeName = "t_logger";
  using Parent = Instance;
  // Prefix of the log entries. A derived type sets it before calling t_logger::on_create, so that
  // even its create entry carries its own letter.
  std::string tag = "L";
  void on_create() override {
    // The sprite gives the instance the box that collisions and presses need, and the frames that
    // animation_end needs.
    sprite_index = cell();
    log(tag + ".create");
  }
  void on_destroy() override { log(tag + ".destroy"); }
  void on_step() override { log(tag + ".step"); }
  void on_end_step() override { log(tag + ".end_step"); }
  void on_alarm(int n) override { log(tag + ".alarm" + std::to_string(n)); }
  void on_draw(engine::Canvas&) override { log(tag + ".draw"); }
  void on_draw_gui(engine::Canvas&) override { log(tag + ".gui"); }
  void on_press() override { log(tag + ".press"); }
  void on_release() override { log(tag + ".release"); }
  void on_global_press() override { log(tag + ".global_press"); }
  void on_global_release() override { log(tag + ".global_release"); }
  void on_key_press(engine::Key k) override { log(tag + ".key_press." + std::string(engine::key_name(k))); }
  void on_key_release(engine::Key k) override {
    log(tag + ".key_release." + std::string(engine::key_name(k)));
  }
  void on_collision(Instance&) override { log(tag + ".collision"); }
  void on_animation_end() override { log(tag + ".animation_end"); }
  void on_room_start() override { log(tag + ".room_start"); }
  void on_room_end() override { log(tag + ".room_end"); }
  void on_async(const engine::ds::Map&) override { log(tag + ".async"); }
};

// Steps before every other instance, like the runner.
class t_first : public t_logger {
 public:
  static constexpr std::string_view kTypeName = "t_first";
  using Parent = t_logger;
  void on_create() override {
    tag = "F";
    t_logger::on_create();
  }
};

// Base class of the walls and silent in the log. The collision pair and the probes name this type
// while the tests create t_wall, so a hit depends on matching by base class.
class t_solid : public Instance {
 public:
  static constexpr std::string_view kTypeName = "t_solid";
  using Parent = Instance;
  void on_create() override { sprite_index = cell(); }
};
class t_wall : public t_solid {
 public:
  static constexpr std::string_view kTypeName = "t_wall";
  using Parent = t_solid;
};

class t_other : public t_logger {
 public:
  static constexpr std::string_view kTypeName = "t_other";
  using Parent = t_logger;
  void on_create() override {
    tag = "O";
    t_logger::on_create();
  }
};

// SetUp calls this before each test, but the registry is shared by all of them; the flag keeps the
// priority and the collision pair from being added again.
void register_test_types() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::register_type<t_logger>();
  engine::register_type<t_first>();
  engine::register_type<t_wall>();
  engine::register_type<t_other>();
  auto& reg = engine::TypeRegistry::get();
  // Types without a priority of their own step after this one. The value is about the step event:
  // end_step still follows creation order.
  reg.set_step_priority(engine::type_id<t_first>(), -1);
  // Makes t_logger receive on_collision when it overlaps a t_solid. Derived types are covered on
  // both sides, such as t_changer meeting t_wall.
  reg.add_collision(engine::type_id<t_logger>(), engine::type_id<t_solid>());
}

class RoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    register_test_types();
    g_log = &events;
  }
  // The list is a member of the fixture and goes away with it, so the global pointer must be
  // cleared first.
  void TearDown() override { g_log = nullptr; }

  // The room is handed pointers to the assets and to the fixture's audio, so both must outlive it.
  // They do: the assets are static, and a test's room is a local that ends before the fixture
  // does.
  std::unique_ptr<Room> make_room(engine::RoomDef def = {}) {
    return std::make_unique<Room>(std::move(def), engine::RoomDeps{&test_assets(), &audio, ".", nullptr});
  }
  // Clears the log first, so the result holds just what this frame raised and not the create
  // events from the test's setup. It returns a copy, which a later frame leaves alone.
  std::vector<std::string> frame(Room& room, const engine::FrameInput& in = {}) {
    events.clear();
    room.run_frame(in);
    return events;
  }
  static bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
  static std::ptrdiff_t index(const std::vector<std::string>& v, const std::string& s) {
    auto it = std::find(v.begin(), v.end(), s);
    return it == v.end() ? -1 : it - v.begin();
  }

  engine::NullAudio audio;
  std::vector<std::string> events;
};

TEST_F(RoomTest, OneFrameRunsTheEventKindsInOrder) {
  auto room = make_room();
  room->start();
  auto* a = room->create<t_logger>(100, 100);
  // A count of 1 runs out in the very next frame, so alarm0 belongs in the expected list.
  a->alarm[0] = 1;
  a->image_speed = 4;  // four frames: ends its animation in one frame
  // Placed on the same spot so that the two boxes overlap and the collision event is raised.
  room->create<t_wall>(100, 100);
  // The event shows up although frame() empties the log first, so the map waits in the room until
  // the frame runs.
  room->post_async({});
  engine::FrameInput in;
  in.key_pressed[static_cast<std::size_t>(engine::Key::space)] = true;
  in.pointer_pressed = true;
  // The point lies inside the box from 84 to 116, so the instance gets its own press as well as
  // the global one.
  in.pointer_x = 100;
  in.pointer_y = 100;
  // Compared as a whole list, so an extra, repeated or misplaced event fails the test just as a
  // lost one does.
  const std::vector<std::string> expected = {
      "L.async",     "L.key_press.space", "L.press",         "L.global_press", "L.alarm0", "L.step",
      "L.collision", "L.end_step",        "L.animation_end", "L.draw",         "L.gui"};
  EXPECT_EQ(frame(*room, in), expected);
}

TEST_F(RoomTest, TheRunnerTypeStepsBeforeEveryOtherInstance) {
  auto room = make_room();
  room->start();
  room->create<t_logger>(0, 0);
  room->create<t_first>(0, 0);
  auto ev = frame(*room);
  // The logger was created first, so creation order alone would put L.step ahead; the priority of
  // -1 turns that round.
  EXPECT_LT(index(ev, "F.step"), index(ev, "L.step"));
  EXPECT_LT(index(ev, "L.end_step"), index(ev, "F.end_step"));  // creation order elsewhere
}

// Creates an instance during its step.
class t_spawner : public t_logger {
 public:
  static constexpr std::string_view kTypeName = "t_spawner";
  using Parent = t_logger;
  bool on_release_spawn = false;
  // Does not call the logger's step, so no step entry comes from the spawner itself. The spawned
  // flag limits it to one new instance however many frames are run.
  void on_step() override {
    if (!on_release_spawn && !spawned) {
      spawned = true;
      room().create<t_other>(0, 0);
    }
  }
  void on_global_release() override {
    if (on_release_spawn) room().create<t_other>(0, 0);
  }
  bool spawned = false;
};

TEST_F(RoomTest, AnInstanceMadeDuringAnEventSkipsThatKindButTakesLaterOnes) {
  engine::register_type<t_spawner>();
  auto room = make_room();
  room->start();
  room->create<t_spawner>(0, 0);
  auto ev = frame(*room);
  EXPECT_TRUE(has(ev, "O.create"));
  // The new instance appears in the middle of the step events and must wait for the next kind,
  // end_step. If it stepped at once, a type that spawns its own kind in each step could go on
  // without end.
  EXPECT_FALSE(has(ev, "O.step"));
  EXPECT_TRUE(has(ev, "O.end_step"));
  EXPECT_TRUE(has(ev, "O.draw"));
}

TEST_F(RoomTest, AButtonMadeByAReleaseDoesNotReceiveThatRelease) {
  engine::register_type<t_spawner>();
  auto room = make_room();
  room->start();
  // Set after create() has returned, which is early enough because the flag is read only in the
  // step and release handlers, and those run within the frame.
  room->create<t_spawner>(0, 0)->on_release_spawn = true;
  engine::FrameInput in;
  in.pointer_released = true;
  auto ev = frame(*room, in);
  EXPECT_TRUE(has(ev, "O.create"));
  EXPECT_FALSE(has(ev, "O.global_release"));
  EXPECT_FALSE(has(ev, "O.release"));
}

// Destroys itself in its step.
class t_suicide : public t_logger {
 public:
  static constexpr std::string_view kTypeName = "t_suicide";
  using Parent = t_logger;
  void on_step() override {
    t_logger::on_step();
    // Comes last in the handler: the step entry is already written, and nothing touches the
    // instance after it has asked for its own destruction.
    room().destroy(*this);
  }
};

TEST_F(RoomTest, ADestroyedInstanceGetsNoFurtherEventsAndItsHandleGoesStale) {
  engine::register_type<t_suicide>();
  auto room = make_room();
  room->start();
  auto* s = room->create<t_suicide>(0, 0);
  // Copied before the frame, because the pointer must not be used once the instance has destroyed
  // itself.
  const auto h = s->handle();
  auto ev = frame(*room);
  EXPECT_TRUE(has(ev, "L.step"));
  EXPECT_TRUE(has(ev, "L.destroy"));
  EXPECT_FALSE(has(ev, "L.end_step"));
  EXPECT_EQ(room->get(h), nullptr);
  EXPECT_EQ(room->count<t_logger>(), 0);
  // The slot is reused, but the old handle stays stale.
  auto* n = room->create<t_logger>(0, 0);
  // Both handles name the same slot, yet looking up the old one still gives null, so a handle must
  // be told apart by more than its slot number.
  EXPECT_EQ(n->handle().slot, h.slot);
  EXPECT_EQ(room->get(h), nullptr);
}

// Turns into t_other on its first collision.
class t_changer : public t_logger {
 public:
  static constexpr std::string_view kTypeName = "t_changer";
  using Parent = t_logger;
  int secret = 0;
  // The logger ignores the argument, so passing *this is enough to get the entry. The change comes
  // last because it ends this object's time as a t_changer.
  void on_collision(Instance&) override {
    t_logger::on_collision(*this);
    // The true asks for the events of the change: destroy for the old type, then create for the
    // new one.
    room().change<t_other>(*this, true);
  }
};
class t_changed : public t_logger {
 public:
  static constexpr std::string_view kTypeName = "t_changed";
  using Parent = t_logger;
  int copied = -1;
  // Called on the new instance while the old one can still be read. The is_a check must come
  // before the cast, since the old instance may be of another type; copied then stays at -1.
  void on_changed_from(Instance& old) override {
    if (old.is_a<t_changer>()) copied = static_cast<t_changer&>(old).secret;
  }
};

TEST_F(RoomTest, ChangingTypeKeepsIdentityAndStopsTheOldTypesEvents) {
  engine::register_type<t_changer>();
  auto room = make_room();
  room->start();
  auto* c = room->create<t_changer>(50, 60);
  // A value other than the default, to show that the scale is carried over to the new object along
  // with the position and the handle.
  c->image_xscale = -4;
  const auto h = c->handle();
  room->create<t_wall>(50, 60);
  room->create<t_wall>(50, 60);  // a second overlap the old type must not see
  auto ev = frame(*room);
  // Two walls overlap the instance, but the first collision changes its type, so the second must
  // not reach the old type's handler and log again.
  EXPECT_EQ(std::count(ev.begin(), ev.end(), "L.collision"), 1);
  EXPECT_TRUE(has(ev, "L.destroy"));  // the old type's destroy event
  EXPECT_TRUE(has(ev, "O.create"));   // the new type's create event
  EXPECT_TRUE(has(ev, "O.end_step"));
  auto* now = room->get<t_other>(h);
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->x, 50);
  EXPECT_EQ(now->image_xscale, -4);
  EXPECT_EQ(room->count<t_changer>(), 0);
  EXPECT_EQ(room->count<t_other>(), 1);
}

TEST_F(RoomTest, ChangingTypeCanCarryFields) {
  engine::register_type<t_changer>();
  engine::register_type<t_changed>();
  auto room = make_room();
  room->start();
  auto* c = room->create<t_changer>(0, 0);
  c->secret = 42;
  auto* d = room->change<t_changed>(*c, false);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->copied, 42);
  // The lookup by base class finds the replacement, so the old instance no longer stands in the
  // room's lists.
  EXPECT_EQ(room->first<t_logger>(), d);
}

class t_persistent : public t_logger {
 public:
  static constexpr std::string_view kTypeName = "t_persistent";
  using Parent = t_logger;
  void on_create() override {
    tag = "P";
    persistent = true;
    t_logger::on_create();
  }
};

// Looks for the instance placed after it during its create event.
class t_placed_first : public t_logger {
 public:
  static constexpr std::string_view kTypeName = "t_placed_first";
  using Parent = t_logger;
  void on_create() override {
    tag = "A";
    t_logger::on_create();
    // True only if the room makes all of its placed instances before it runs the first create
    // event.
    saw_second = room().first<t_other>() != nullptr;
    // Creates the carrier only when none is there. After a room restart the surviving one is
    // found, so the count stays at one.
    if (!room().first<t_persistent>()) room().create<t_persistent>(0, 0);
  }
  bool saw_second = false;
};

TEST_F(RoomTest, RoomRestartKeepsPersistentInstancesAndRebuildsThePlacedOnes) {
  engine::register_type<t_persistent>();
  engine::register_type<t_placed_first>();
  engine::RoomDef def;
  def.placements = {{engine::type_id<t_placed_first>(), 0, 0}, {engine::type_id<t_other>(), 0, 0}};
  auto room = make_room(def);
  events.clear();
  room->start();
  EXPECT_TRUE(room->first<t_placed_first>()->saw_second);
  // The second placed instance's create runs after the first's.
  EXPECT_LT(index(events, "A.create"), index(events, "O.create"));
  // The persistent instance was made during the create events and still gets room_start, so that
  // event comes after them.
  EXPECT_TRUE(has(events, "P.room_start"));
  const auto carrier = room->first<t_persistent>()->handle();

  // Only asks for the restart. The room_end entries turn up in the log that frame() has just
  // cleared, so the work is done inside the next frame.
  room->restart_room();
  auto ev = frame(*room);
  EXPECT_TRUE(has(ev, "P.room_end"));
  EXPECT_TRUE(has(ev, "A.room_end"));
  EXPECT_FALSE(has(ev, "A.destroy"));  // a room change removes without destroy events
  EXPECT_FALSE(has(ev, "P.create"));
  EXPECT_TRUE(has(ev, "P.room_start"));
  EXPECT_EQ(room->count<t_persistent>(), 1);
  // The same handle shows that the instance itself was carried over, not replaced by a new one of
  // its type.
  EXPECT_EQ(room->first<t_persistent>()->handle(), carrier);
  EXPECT_EQ(room->count<t_placed_first>(), 1);
  EXPECT_EQ(room->rooms_started(), 2);

  // Unlike a room restart this drops persistent instances too, so t_placed_first finds none and
  // creates a new one with another handle.
  room->restart_game();
  ev = frame(*room);
  EXPECT_TRUE(has(ev, "P.create"));  // a fresh one: the old did not survive
  EXPECT_NE(room->first<t_persistent>()->handle(), carrier);
  EXPECT_EQ(room->count<t_persistent>(), 1);
}

TEST_F(RoomTest, AlarmsFireAfterTheirFrameCount) {
  auto room = make_room();
  room->start();
  room->create<t_logger>(0, 0)->alarm[3] = 5;
  // Set to 5, the alarm is silent in frames 1 to 4 and fires in the fifth. The sixth frame shows
  // that it does not start again by itself.
  for (int f = 1; f <= 4; ++f) EXPECT_FALSE(has(frame(*room), "L.alarm3")) << f;
  EXPECT_TRUE(has(frame(*room), "L.alarm3"));
  EXPECT_FALSE(has(frame(*room), "L.alarm3"));
}

TEST_F(RoomTest, ProbesAreHalfOpenAndMatchClasses) {
  auto room = make_room();
  room->start();
  auto* a = room->create<t_logger>(16, 16);  // covers [0, 32) x [0, 32)
  room->create<t_wall>(48, 16);              // covers [32, 64) x [0, 32)
  const auto solid = engine::type_id<t_solid>();
  EXPECT_FALSE(room->place_meeting(*a, 16, 16, solid));  // touching edges do not overlap
  EXPECT_TRUE(room->place_meeting(*a, 17, 16, solid));   // one pixel more does
  // The wall owns its left edge at 32 but not its right edge at 64, so two walls side by side
  // never both claim a point on their shared edge.
  EXPECT_NE(room->instance_position(32, 0, solid), nullptr);
  EXPECT_EQ(room->instance_position(31.999, 0, solid), nullptr);
  EXPECT_EQ(room->instance_position(64, 0, solid), nullptr);
  EXPECT_NE(room->collision_rectangle(60, 10, 70, 20, solid), nullptr);
  EXPECT_EQ(room->collision_rectangle(64, 10, 70, 20, solid), nullptr);
  // The wall covers this point, but it is not a t_other, so the probe must pass over it.
  EXPECT_EQ(room->instance_position(48, 16, engine::type_id<t_other>()), nullptr);
}

TEST_F(RoomTest, AShapeTurnedAQuarterStaysOnThePixelGrid) {
  auto room = make_room();
  room->start();
  auto* a = room->create<t_logger>(100, 100);
  a->image_xscale = 4;
  a->image_yscale = 2;
  a->image_angle = 90;
  // 32 x 32 cell scaled to 128 x 64, turned: 64 wide and 128 high.
  auto b = a->bbox();
  ASSERT_TRUE(b);
  // Half of 64 and half of 128 on either side of the centre at 100 give 68 to 132 across and 36 to
  // 164 down.
  EXPECT_DOUBLE_EQ(b->left, 68);
  EXPECT_DOUBLE_EQ(b->right, 132);
  EXPECT_DOUBLE_EQ(b->top, 36);
  EXPECT_DOUBLE_EQ(b->bottom, 164);
}

TEST_F(RoomTest, AFollowingViewCentresOnItsTargetWithinTheRoom) {
  engine::RoomDef def;
  def.width = 1000;
  def.height = 800;
  auto room = make_room(def);
  room->start();
  auto* t = room->create<t_logger>(500, 400);
  auto& v = room->view(1);
  v.visible = true;
  v.w = 200;
  v.h = 100;
  v.follow = t->handle();
  room->update_views();
  // Half the view is taken off the target's position: 500 - 100 = 400 and 400 - 50 = 350.
  EXPECT_EQ(v.x, 400);
  EXPECT_EQ(v.y, 350);
  t->x = 20;
  t->y = 790;
  room->update_views();
  // Centring would give 20 - 100 = -80 and 790 - 50 = 740. The view is held inside the room,
  // between 0 and 800 - 100 = 700.
  EXPECT_EQ(v.x, 0);
  EXPECT_EQ(v.y, 700);
}

class t_leaver : public t_logger {
 public:
  static constexpr std::string_view kTypeName = "t_leaver";
  using Parent = t_logger;
  void on_outside_room() override { log("left"); }
};

TEST_F(RoomTest, LeavingTheRoomIsReportedOncePerLeaving) {
  engine::register_type<t_leaver>();
  auto room = make_room();
  room->start();
  auto* l = room->create<t_leaver>(20, 100);
  l->hspeed = -8;
  int left = 0;
  // The right edge of the box starts at 36 and moves 8 to the left each frame, so it first passes
  // 0 in the fifth. The remaining frames would show a repeated report.
  for (int f = 0; f < 10; ++f) left += has(frame(*room), "left") ? 1 : 0;
  EXPECT_EQ(left, 1);
  EXPECT_LT(l->x + 16, 0);
}

TEST_F(RoomTest, AnimationEndsForwardAndBackward) {
  auto room = make_room();
  room->start();
  auto* a = room->create<t_logger>(0, 0);
  a->image_speed = 0.5;  // four frames at half speed: ends in the eighth frame
  int end_frame = -1;
  // Stops at the first frame that ends the animation; a result of -1 would mean that it never
  // ended.
  for (int f = 1; f <= 10 && end_frame < 0; ++f) {
    if (has(frame(*room), "L.animation_end")) end_frame = f;
  }
  EXPECT_EQ(end_frame, 8);
  a->image_index = 2;
  a->image_speed = -0.25;
  end_frame = -1;
  for (int f = 1; f <= 12 && end_frame < 0; ++f) {
    if (has(frame(*room), "L.animation_end")) end_frame = f;
  }
  EXPECT_EQ(end_frame, 9);  // 2 -> 0 in eight frames, below 0 in the ninth
}

class t_mortal : public t_logger {
 public:
  static constexpr std::string_view kTypeName = "t_mortal";
  using Parent = t_logger;
  void on_no_more_lives() override { log("no_more_lives"); }
};

TEST_F(RoomTest, NoMoreLivesIsRaisedWhenTheCountFallsToZero) {
  engine::register_type<t_mortal>();
  auto room = make_room();
  room->start();
  room->create<t_mortal>(0, 0);
  events.clear();
  room->set_lives(1);
  EXPECT_FALSE(has(events, "no_more_lives"));
  room->set_lives(0);
  // Raised from within set_lives: no frame has run since the log was cleared.
  EXPECT_TRUE(has(events, "no_more_lives"));
  events.clear();
  // The count was already at zero, so going lower is not a new fall and must stay silent.
  room->set_lives(-1);
  EXPECT_FALSE(has(events, "no_more_lives"));
}

TEST_F(RoomTest, ASkippedFrameRunsNoDrawEvents) {
  auto room = make_room();
  room->start();
  room->create<t_logger>(0, 0);
  // Turns off both draw kinds while the rest of the frame goes on, so game logic does not depend
  // on drawing.
  room->set_draw_enabled(false);
  auto ev = frame(*room);
  EXPECT_FALSE(has(ev, "L.draw"));
  EXPECT_FALSE(has(ev, "L.gui"));
  EXPECT_TRUE(has(ev, "L.end_step"));
  EXPECT_FALSE(room->drawn_this_frame());
}

TEST_F(RoomTest, InvisibleInstancesAreNotDrawn) {
  auto room = make_room();
  room->start();
  room->create<t_logger>(0, 0)->visible = false;
  auto ev = frame(*room);
  EXPECT_FALSE(has(ev, "L.draw"));
  EXPECT_TRUE(has(ev, "L.step"));
}

}  // namespace
