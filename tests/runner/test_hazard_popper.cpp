// The popper's cycle frame by frame: it pops out within 12 frames of the runner coming
// near, stays out 100 frames the first time and 20 every later time, draws back in 9 and is
// armed again at once; the warning flash runs through its frames once per pop.
#include <vector>

#include "runner/hazards/kind_hazard_b_left.h"
#include "runner/hazards/kind_hazard_b_right.h"
#include "runner/hazards/obj_popper.h"
#include "runner/hazards/obj_popper_2.h"
#include "tests/runner/hazard_world.h"

namespace {

using hazard_test::HazardWorld;
using runner::obj_popper;

struct Sample {
  int a;
  double image_index;
  double f;
};

std::vector<Sample> run(HazardWorld& h, obj_popper& p, int frames) {
  std::vector<Sample> out;
  for (int i = 0; i < frames; ++i) {
    h.frame();
    out.push_back({p.a, p.image_index, p.f});
  }
  return out;
}

// The expected frame after each step of a cycle that starts with the runner in reach.
struct Phase {
  enum Kind { out, hold, back } kind;
  int frames;
};

std::vector<double> expected_frames(const std::vector<Phase>& phases) {
  std::vector<double> want;
  for (const Phase& ph : phases) {
    for (int i = 1; i <= ph.frames; ++i) {
      switch (ph.kind) {
        case Phase::out:  // 0.25 a frame, resting on frame 2 at the end
          want.push_back(i < ph.frames ? 0.25 * i : 2);
          break;
        case Phase::hold:
          want.push_back(2);
          break;
        case Phase::back:  // from frame 2 down by 0.25, resting on frame 0 at the end
          want.push_back(i < ph.frames ? 2 - 0.25 * i : 0);
          break;
      }
    }
  }
  return want;
}

TEST(Popper, PopsHoldsDrawsBackAndPopsAgainFrameByFrame) {
  HazardWorld h;
  auto& p = h.make<obj_popper>(h.runner().x + 96, h.runner().y);
  EXPECT_EQ(p.a, 1);
  EXPECT_EQ(p.b, 100);
  const std::vector<Phase> phases = {{Phase::out, 12}, {Phase::hold, 100}, {Phase::back, 9},
                                     {Phase::out, 12}, {Phase::hold, 20},  {Phase::back, 9},
                                     {Phase::out, 12}};
  const std::vector<double> want = expected_frames(phases);
  const auto got = run(h, p, static_cast<int>(want.size()));
  for (std::size_t i = 0; i < want.size(); ++i)
    ASSERT_DOUBLE_EQ(got[i].image_index, want[i]) << "frame " << i + 1;

  // Out from the end of each pop to the end of its draw-back; armed otherwise.
  EXPECT_EQ(got[10].a, 1);
  EXPECT_EQ(got[11].a, 0);
  EXPECT_EQ(got[119].a, 0);
  EXPECT_EQ(got[120].a, 1);
  EXPECT_EQ(h.plays("sound_popper"), 3);
}

TEST(Popper, TheWarningFlashRunsThroughItsFramesOncePerPop) {
  HazardWorld h;
  auto& p = h.make<obj_popper>(h.runner().x + 96, h.runner().y);
  const auto got = run(h, p, 20);
  for (int i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(got[static_cast<std::size_t>(i)].f, 0.5 * (i + 1)) << i;
  EXPECT_DOUBLE_EQ(got[16].f, 0);
  EXPECT_EQ(p.p, 0);
  EXPECT_DOUBLE_EQ(got[19].f, 0);

  const engine::Sprite* flash = h.room().assets().sprite("s_jump_bad");
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->frame_count(), 9);
}

TEST(Popper, TheFlashIsDrawnUnderThePopperAtThePoppersAngle) {
  HazardWorld h;
  auto& p = h.make<runner::obj_popper_2>(h.runner().x + 96, h.runner().y - 64);
  auto& canvas = h.record();
  h.frames(4);
  const auto& calls = canvas.calls();
  std::size_t flash = calls.size(), body = calls.size();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].sprite == "s_jump_bad") flash = i;
    if (calls[i].sprite == "s_popper" && calls[i].sprite_ptr == p.sprite_index) body = i;
  }
  ASSERT_LT(flash, calls.size());
  ASSERT_LT(body, calls.size());
  EXPECT_LT(flash, body);
  EXPECT_EQ(calls[flash].frame, 2);  // f is 2 after four steps
  EXPECT_DOUBLE_EQ(calls[flash].angle, 180);
}

TEST(Popper, NothingStartsOnceTheRunnerIsGone) {
  HazardWorld h;
  auto& armed = h.make<obj_popper>(h.runner().x + 1000, h.runner().y);  // out of reach
  auto& out = h.make<obj_popper>(h.runner().x + 96, h.runner().y);
  h.frames(12 + 30);
  ASSERT_EQ(out.a, 0);
  const int hold_left = out.b;
  h.w().kill_runner();
  h.frames(200);
  EXPECT_EQ(out.a, 0);
  EXPECT_EQ(out.b, hold_left);
  EXPECT_DOUBLE_EQ(out.image_index, 2);
  EXPECT_EQ(armed.a, 1);
  EXPECT_DOUBLE_EQ(armed.image_index, 0);
}

struct FacingCase {
  const char* object;
  double angle;
};

class PopperFacing : public testing::TestWithParam<FacingCase> {};

TEST_P(PopperFacing, FacesAwayFromItsSolidWithTheSameCycle) {
  HazardWorld h;
  auto* p = h.make_named(GetParam().object, h.runner().x + 96, h.runner().y);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->is_a<obj_popper>());
  EXPECT_DOUBLE_EQ(p->image_angle, GetParam().angle);
  h.frames(12);
  EXPECT_EQ(static_cast<obj_popper*>(p)->a, 0);
  EXPECT_DOUBLE_EQ(p->image_index, 2);
}

INSTANTIATE_TEST_SUITE_P(Members, PopperFacing,
                         testing::Values(FacingCase{"obj_popper", 0}, FacingCase{"kind_hazard_b_left", 90},
                                         FacingCase{"obj_popper_2", 180},
                                         FacingCase{"kind_hazard_b_right", 270}),
                         [](const testing::TestParamInfo<FacingCase>& p) {
                           return std::string(p.param.object);
                         });

TEST(Popper, FarLeftItCollidesThroughTheDot) {
  HazardWorld h;
  auto& p = h.make<obj_popper>(-127, h.runner().y);
  h.frame();
  ASSERT_NE(p.sprite_index, nullptr);
  EXPECT_EQ(p.sprite_index->name, "s_dot");
  auto& q = h.make<obj_popper>(-126, h.runner().y);
  h.frame();
  ASSERT_NE(q.sprite_index, nullptr);
  EXPECT_EQ(q.sprite_index->name, "s_popper");
}

}  // namespace
