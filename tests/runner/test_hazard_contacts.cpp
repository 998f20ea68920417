// Every hazard of the course ends the run when the runner touches it, with its haptic
// effect; mines and bullets blow up at the runner.
#include <algorithm>

#include "runner/hazards/obj_explosion.h"
#include "runner/kinds.h"
#include "runner/obj_player_die.h"
#include "test_hazard_fixture.h"

namespace {

using hazard_test::HazardWorld;

struct LethalCase {
  const char* object;
  int haptic;     // the effect felt
  bool explodes;  // an explosion at the runner
};

// The corn chip has no kind number of its own; the rest stand for their kinds.
const LethalCase kLethal[] = {
    {"obj_water", 94, false},
    {"obj_lava", 94, false},
    {"obj_spike", 94, false},
    {"obj_spike_1", 94, false},
    {"obj_spike_2", 94, false},
    {"obj_spike_3", 94, false},
    {"obj_cornchip_spike", 94, false},
    {"obj_popper", 101, false},
    {"kind_hazard_b_left", 101, false},
    {"obj_popper_2", 101, false},
    {"kind_hazard_b_right", 101, false},
    {"obj_fish", 101, false},
    {"obj_fish_1", 101, false},
    {"obj_floater", 73, true},
    {"obj_bullet", 73, true},
    {"obj_bullet_1", 73, true},
    {"obj_bullet_2", 73, true},
    {"obj_bullet_3", 73, true},
};

class LethalTouch : public testing::TestWithParam<LethalCase> {};

TEST_P(LethalTouch, EndsTheRunWithItsHapticEffect) {
  const LethalCase& c = GetParam();
  HazardWorld h;
  ASSERT_NE(h.make_named(c.object, h.runner().x, h.runner().y), nullptr) << c.object;
  h.frame();
  EXPECT_FALSE(h.runner_alive());
  EXPECT_EQ(h.room().count<runner::obj_player_die>(), 1);
  EXPECT_EQ(h.ctl().run.deaths, 1);
  const auto& felt = h.haptics();
  EXPECT_NE(std::find(felt.begin(), felt.end(), c.haptic), felt.end());
  for (int other : {73, 94, 101}) {
    if (other != c.haptic) {
      EXPECT_EQ(std::find(felt.begin(), felt.end(), other), felt.end()) << other;
    }
  }
  EXPECT_EQ(h.room().count<runner::obj_explosion>(), c.explodes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Hazards, LethalTouch, testing::ValuesIn(kLethal),
                         [](const testing::TestParamInfo<LethalCase>& p) {
                           return std::string(p.param.object);
                         });

TEST(LethalTouch, EveryLethalKindOfTheTableIsCovered) {
  for (const auto& k : runner::kKinds) {
    const bool lethal = k.contact == runner::Contact::lethal_94 || k.contact == runner::Contact::lethal_101 ||
                        k.contact == runner::Contact::explode;
    // The liquid class names no object of its own; the fork belongs to the runner.
    if (!lethal || k.kind == 11 || k.kind == 112) continue;
    const bool listed = std::any_of(std::begin(kLethal), std::end(kLethal),
                                    [&](const LethalCase& c) { return k.object == c.object; });
    EXPECT_TRUE(listed) << k.kind;
  }
}

TEST(LethalTouch, CannonsAndMarkersAreHarmless) {
  for (const char* object : {"obj_cannon", "obj_cannon_1", "obj_cannon_2", "obj_cannon_3", "obj_reflect"}) {
    HazardWorld h;
    ASSERT_NE(h.make_named(object, h.runner().x, h.runner().y), nullptr) << object;
    h.frames(3);
    EXPECT_TRUE(h.runner_alive()) << object;
  }
}

}  // namespace
