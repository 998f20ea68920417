// Each character's death extra, checked over the whole roster: what appears at the death,
// where, and that every particle system a body made is gone with the room.
#include <cmath>
#include <functional>
#include <map>

#include "death_world.h"
#include "runner/death/obj_fedora.h"
#include "runner/death/obj_fortune_dead.h"
#include "runner/death/obj_knife.h"
#include "runner/death/obj_stash.h"
#include "runner/obj_player.h"
#include "runner/particle_scripts.h"
#include "runner/roster.h"

namespace {

using runner::obj_player_die;
using zh_test::DeathWorld;

// The references are only good while the world and the body live, so a Seen is built and used
// within one test. The position and the system count have to be taken before the death.
struct Seen {
  DeathWorld& d;
  obj_player_die& body;
  double x, y;  // where the runner died
  int systems;  // particle systems before the death (a run effect's own)
};

// What a character's death leaves beside the body, checked in the frame of the death.
using Check = std::function<void(Seen&)>;

// The system count is compared with the one before the death, not with zero, because a run
// effect's system is still there in the frame of the death and goes one frame later.
void no_extra(Seen& s) {
  EXPECT_EQ(s.body.Sname, engine::kNoParticles);
  EXPECT_EQ(s.d.particles().system_count(), s.systems);
  for (const char* t : {"obj_fedora", "obj_stash", "obj_knife", "obj_fortune_dead"})
    EXPECT_EQ(s.d.count(t), 0) << t;
}

template <class T>
void one_at(Seen& s, double dx, double dy) {
  // Exactly one is required, which also guards the pointer read below; a failure here leaves only
  // this helper, not the calling test.
  ASSERT_EQ(s.d.room().count<T>(), 1);
  const T* a = s.d.room().first<T>();
  EXPECT_DOUBLE_EQ(a->x, s.x + dx);
  EXPECT_DOUBLE_EQ(a->y, s.y + dy);
  EXPECT_EQ(s.d.particles().system_count(), s.systems);
}

void system_at(Seen& s, double dx, int depth, int particles) {
  const auto info = s.d.particles().system(s.body.Sname);
  ASSERT_TRUE(info.has_value());
  EXPECT_DOUBLE_EQ(info->x, s.x + dx);
  EXPECT_DOUBLE_EQ(info->y, s.y);
  EXPECT_EQ(info->depth, depth);
  // A negative count means the caller checks the number itself, as for a burst of random size.
  if (particles >= 0) {
    EXPECT_EQ(info->particles, particles);
  }
  EXPECT_EQ(s.d.particles().system_count(), s.systems + 1);
}

// Built once on the first call and keyed by roster id. A character without an entry is held to the
// plain case in the parameterised test, so a new extra needs a row here. Negative offsets lie left
// of or above the place of death: (0, -32) is 32 px straight up.
const std::map<std::string, Check>& extras() {
  static const std::map<std::string, Check> table = {
      {"donut", [](Seen& s) { system_at(s, 0, -10, 15); }},
      {"frankfurt", [](Seen& s) { one_at<runner::obj_fedora>(s, 0, -32); }},
      {"pancake", [](Seen& s) { one_at<runner::obj_stash>(s, 0, -32); }},
      {"cereal", [](Seen& s) { one_at<runner::obj_knife>(s, -16, 0); }},
      {"fortune", [](Seen& s) { one_at<runner::obj_fortune_dead>(s, 32, 0); }},
      {"can", [](Seen& s) { system_at(s, -26, 0, 0); }},
      {"pres",
       [](Seen& s) {
         system_at(s, -26, -10, -1);
         const int n = s.d.particles().particle_count(s.body.Sname);
         EXPECT_GE(n, 5);
         EXPECT_LE(n, 20);
       }},
      {"zombie",
       [](Seen& s) {
         // The zombie leaves nothing beside the body, but needs its own row because its body keeps
         // animating at 0.25 and uses the sprite asked for with false, where the plain case
         // expects true and a speed of 0.
         no_extra(s);
         EXPECT_EQ(s.body.sprite_index, runner::character_sprite(s.d.room(), "zombie", false));
         EXPECT_DOUBLE_EQ(s.body.image_speed, 0.25);
       }},
  };
  return table;
}

class DeathExtra : public ::testing::TestWithParam<std::string> {};

TEST_P(DeathExtra, AppearsAtTheDeathAndItsParticlesGoWithTheRoom) {
  const std::string id = GetParam();
  DeathWorld d(id);
  d.run(20);
  // Position and system count are read before die(), so the checks compare against the living
  // runner and a run effect's system is not taken for the body's.
  const double x = d.w().player()->x, y = d.w().player()->y;
  const int systems = d.particles().system_count();
  obj_player_die& body = d.die();
  Seen seen{d, body, x, y, systems};
  const auto it = extras().find(id);
  if (it != extras().end()) {
    it->second(seen);
  } else {
    no_extra(seen);
    // The jellybean still has to pass the no-extra check; only the sprite and speed expectations
    // are skipped for it.
    if (id != "jellybean") {
      EXPECT_EQ(body.sprite_index, runner::character_sprite(d.room(), id, true));
      EXPECT_DOUBLE_EQ(body.image_speed, 0);
    }
  }
  // The extra gets 30 frames to play before the restart. The final count must be zero, not the
  // earlier count, so it covers the run effect's system as well as the body's.
  d.w().frames(30);
  d.room().restart_room();
  d.w().frame();
  EXPECT_EQ(d.particles().system_count(), 0);
}

std::vector<std::string> roster_ids() {
  std::vector<std::string> out;
  for (const auto& c : runner::kRoster) out.emplace_back(c.id);
  return out;
}

// The id itself becomes the test's suffix, so roster ids must be unique and made of characters
// GoogleTest accepts in a name.
INSTANTIATE_TEST_SUITE_P(Roster, DeathExtra, ::testing::ValuesIn(roster_ids()),
                         [](const auto& p) { return p.param; });

TEST(DeathExtras, APuddingThatTookCoinsThrowsThemOutWithTheMoneySound) {
  DeathWorld d("pudding");
  d.run(20);
  // Coins are put on the player before the death, which carries them to the run's count and throws
  // one particle for each: 3 coins, 3 particles.
  d.w().player()->cnt = 3;
  obj_player_die& body = d.die();
  EXPECT_EQ(d.ctl().run.cnt, 3);
  EXPECT_EQ(d.plays("snd_money_shake"), 1);
  const auto info = d.particles().system(body.Sname);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->particles, 3);
  EXPECT_EQ(info->depth, -10);
  for (const auto& p : d.particles().particles(body.Sname)) {
    // Equal x and y offsets from the body put a particle on the diagonal; the next check keeps it
    // within the segment's ends.
    EXPECT_NEAR(p.x - body.x, p.y - body.y, 1e-9) << "on the line from (-5, -5) to (5, 5)";
    EXPECT_LE(std::abs(p.x - body.x), 5);
  }
  d.room().restart_room();
  d.w().frame();
  EXPECT_EQ(d.particles().system_count(), 0);
}

TEST(DeathExtras, APuddingWithoutCoinsMakesNoSoundAndNoParticles) {
  DeathWorld d("pudding");
  d.run(20);
  d.die();
  EXPECT_EQ(d.plays("snd_money_shake"), 0);
  // The body's own handle can be checked at once, but the total only after a frame, when the run
  // effect has been undone.
  EXPECT_EQ(d.body()->Sname, engine::kNoParticles);
  d.w().frame();  // the festive run's snow goes with the run
  EXPECT_EQ(d.particles().system_count(), 0);
}

TEST(DeathExtras, TheGhostCharactersBodyVanishesAsTheGhostRises) {
  DeathWorld d("ghost");
  d.run(20);
  d.die();
  EXPECT_TRUE(d.body()->visible);
  d.w().frame();
  ASSERT_EQ(d.count("obj_player_ghost"), 1);
  EXPECT_FALSE(d.body()->visible);
}

TEST(DeathExtras, EveryOtherBodyStaysWhereItLanded) {
  DeathWorld d("taco");
  d.run(20);
  d.die();
  d.w().frames(100);
  EXPECT_TRUE(d.body()->visible);
}

TEST(DeathExtras, TheZombieKeepsAnimatingWhileItTurnsOver) {
  DeathWorld d("zombie");
  d.run(20);
  d.die();
  const double index = d.body()->image_index;
  const int frames = d.body()->sprite_index->frame_count();
  d.w().frames(4);
  // Four frames at 0.25 advance the index by 1. The modulo covers a wrap: with 4 images, 3.5 would
  // become 0.5.
  EXPECT_DOUBLE_EQ(d.body()->image_index, std::fmod(index + 1, frames));
}

TEST(DeathExtras, TheJellyBeanBodyIsTintedWithTheRoomsColourUnderItsFace) {
  DeathWorld d("jellybean");
  d.run(20);
  d.die();
  engine::RecordingCanvas& canvas = d.record();
  d.w().frame();
  const runner::obj_player_die& body = *d.body();
  // Draws are picked out by sprite pointer, and only the last one's colour is compared.
  std::vector<engine::DrawCall> mine;
  for (const auto& c : canvas.calls())
    if (c.kind == engine::DrawCall::Kind::sprite && c.sprite_ptr == body.sprite_index) mine.push_back(c);
  ASSERT_FALSE(mine.empty());
  EXPECT_EQ(mine.back().color, engine::Color::from_bgr(d.ctl().chars.pick_color));
}

TEST(DeathExtras, TheCansSprayFollowsTheCansAngle) {
  DeathWorld d("can");
  d.run(20);
  obj_player_die& body = d.die();
  d.w().frames(3);
  const engine::ParticleType* spray = d.particles().type(body.particle1);
  ASSERT_NE(spray, nullptr);
  // Equal minimum and maximum leave no random spread in the base direction, so the variation comes
  // from the wiggle alone.
  EXPECT_DOUBLE_EQ(spray->direction.min, d.body()->image_angle + 90);
  EXPECT_DOUBLE_EQ(spray->direction.max, d.body()->image_angle + 90);
  EXPECT_DOUBLE_EQ(spray->direction.wiggle, 10);
}

TEST(DeathExtras, TheSodaFloodRisesTowardTheViewsTopOnceTheGhostIsOut) {
  DeathWorld d("can");
  d.run(10);
  // The jump puts the runner in the air before the death, so the body still has a fall ahead of it
  // when the flood's waiting state is checked.
  engine::FrameInput jump;
  jump.key_pressed[static_cast<std::size_t>(engine::Key::space)] = true;
  d.w().frame(jump);
  d.w().frames(3);
  d.die();
  engine::RecordingCanvas& canvas = d.record();
  d.w().frame();
  ASSERT_EQ(d.body()->g, 1) << "still falling";
  const engine::View& v = d.room().view(1);
  EXPECT_DOUBLE_EQ(d.body()->up, v.y + v.h) << "the surface waits at the view's bottom";
  EXPECT_TRUE(canvas.calls_of(engine::DrawCall::Kind::sprite, "s_soda_pop").empty());
  while (d.body()->g == 1) d.w().frame();
  const double up = d.body()->up;
  // Clearing drops the calls recorded during the fall, so the flood and fill draws found below
  // belong to this one frame.
  canvas.clear();
  d.w().frame();
  // Each frame covers a thirtieth of the way left to 200 px below the view's top: with 300 px to
  // go it moves 10 px, then 290 / 30, about 9.7.
  EXPECT_NEAR(d.body()->up, up + (v.y + 200 - up) / 30, 1e-9);
  EXPECT_FALSE(canvas.calls_of(engine::DrawCall::Kind::sprite, "s_soda_pop").empty());
  EXPECT_FALSE(canvas.calls_of(engine::DrawCall::Kind::fill).empty());
  // After 400 such steps (29/30)^400, about a millionth of the distance, is left, well inside the
  // 5 px allowed.
  d.w().frames(400);
  const double surface = d.body()->up;
  EXPECT_NEAR(surface, v.y + 200, 5);
  // The can floats on the flood, and its spray rides with it.
  const auto spray = d.particles().system(d.body()->Sname);
  ASSERT_TRUE(spray.has_value());
  // y grows downward, so the minimum picks whichever is higher, the surface or the body.
  EXPECT_NEAR(spray->y, std::min(surface, d.body()->y), 0.01);
  EXPECT_DOUBLE_EQ(spray->x, d.body()->x - 26);
}

}  // namespace
