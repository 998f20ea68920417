// The behaviour every front-end button shares: rising to its line and leaving, the press
// feedback, when it acts, arming, rows that move together, and touches that end without a
// release.
#include <functional>

#include "engine/core/types.h"
#include "front_fixture.h"
#include "frontend/button.h"
#include "frontend/title/title_buttons.h"

namespace {

using zh_test::FrontWorld;
using zh_test::TempDir;

// A bottom button whose wish to stay, trigger and action a test sets.
struct Probe : frontend::Button {
  // The name the room knows this type by; Parent names the type it derives from.
  static constexpr std::string_view kTypeName = "test_probe_button";
  using Parent = frontend::Button;
  // The room creates a probe with a position alone and the constructor takes no arguments, so the
  // style reaches Button through this static. It keeps its last value between tests, which is why
  // make_probe sets it before each creation.
  static inline frontend::ButtonStyle next_style{.sprite = "s_choose_btn"};
  Probe() : Button(next_style) {}
  double slot_x(const frontend::ViewTerms& v) const override { return v.CX + offset; }
  bool wanted() const override { return want; }
  bool enabled() const override { return on; }
  void act() override { ++acted; }
  void let_go() override { ++let_goes; }
  // Notes the press before the base step runs, so a test can tell what a step saw during the frame
  // from what is left once the frame is over.
  void on_step() override {
    pressed_in_step = pressed;
    Button::on_step();
  }
  double offset = 0;
  // -1 means no step has run yet, which neither 0 nor 1 could tell.
  int pressed_in_step = -1;
  bool want = true;
  bool on = true;
  int acted = 0;
  int let_goes = 0;
};

Probe* make_probe(FrontWorld& w, frontend::ButtonStyle style) {
  // Touches on the title would also make the runner jump and start the run; as if the
  // achievements button were held, they only reach the probe (and no title button takes
  // them or ends that hold).
  w.room().each<frontend::TitleButton>([&w](frontend::TitleButton& b) { w.room().destroy(b); });
  w.ctl().screen.achieve = true;
  Probe::next_style = style;
  // The position given here does not last: right after creation the button already stands
  // kBelowView under the view's bottom.
  return w.room().create<Probe>(0, 0);
}

// Frames until the probe is at rest (bounded), the view's terms at that moment.
frontend::ViewTerms settle(FrontWorld& w, const Probe& b) {
  // A button that closes a tenth of its gap per frame nears its line without landing on it, hence
  // the tolerance. A gap of 300 shrinks below 0.01 after about 98 frames, so 200 leaves room. The
  // terms are read anew each time because the line hangs on the view's bottom.
  for (int i = 0; i < 200; ++i) {
    const frontend::ViewTerms v = frontend::view_terms(w.room());
    if (std::abs(b.y - frontend::bottom_rest(v)) < 0.01) return v;
    w.frame();
  }
  // ASSERT macros need a function that returns void, so a timeout is recorded as a failure and the
  // test goes on with the current terms.
  ADD_FAILURE() << "the button never reached its line; it stands at " << b.y;
  return frontend::view_terms(w.room());
}

TEST(Button, RisesFromBelowTheViewByATenthOfTheGapAndStandsAtItsSlot) {
  for (auto [dw, dh, lift] : {std::tuple{540, 960, 144.0}, std::tuple{960, 540, 44.0}}) {
    TempDir dir;
    FrontWorld w(dir.path(), zh_test::on_display(dw, dh));
    w.frames(2);
    Probe* b = make_probe(w, {.sprite = "s_choose_btn"});
    b->offset = 53;
    frontend::ViewTerms v = frontend::view_terms(w.room());
    EXPECT_DOUBLE_EQ(b->y, v.B + frontend::kBelowView);
    const double before = b->y;
    w.frame();
    // The line is measured from the view as it stands after the frame, so the terms are fetched
    // again before the expected step is worked out.
    v = frontend::view_terms(w.room());
    EXPECT_NEAR(b->y, before + (v.B - lift - before) / 10, 1e-9) << dw << "x" << dh;
    EXPECT_DOUBLE_EQ(b->x, v.CX + 53);
    v = settle(w, *b);
    EXPECT_NEAR(b->y, v.B - lift, 0.01) << dw << "x" << dh;
  }
}

TEST(Button, LeavesWhenNoLongerWantedAndIsGoneBelowTheViewsBottom) {
  TempDir dir;
  FrontWorld w(dir.path());
  w.frames(2);
  Probe* b = make_probe(w, {.sprite = "s_choose_btn"});
  settle(w, *b);
  b->want = false;
  // The button is destroyed during the loop, after which b dangles; the handle then yields null
  // instead.
  const engine::Handle h = b->handle();
  double last_y = b->y;
  for (int i = 0; i < 200 && w.room().get(h); ++i) {
    last_y = w.room().get<Probe>(h)->y;
    w.frame();
  }
  ASSERT_EQ(w.room().get(h), nullptr) << "the button never went; it stands at " << last_y;
  const frontend::ViewTerms v = frontend::view_terms(w.room());
  // y grows downwards, so a larger value is lower. last_y was read before the frame that removed
  // the button, while it still existed.
  EXPECT_GT(last_y, v.B + 90) << "it went before it had slid out of sight";
}

TEST(Button, APressShowsItsFrameTapsAndClicksAndTheReleaseOverItActs) {
  TempDir dir;
  FrontWorld w(dir.path());
  w.frames(2);
  Probe* b = make_probe(w, {.sprite = "s_choose_btn"});
  settle(w, *b);
  // Taking empties the record, so the checks below see what this press caused and nothing from the
  // rise.
  w.take_sounds();
  w.take_haptics();
  w.press_room(b->x, b->y);
  EXPECT_EQ(b->pressed, 1);
  EXPECT_EQ(b->image_index, 1);
  EXPECT_EQ(w.take_haptics(), std::vector<int>{2});
  EXPECT_EQ(w.take_sounds(), std::vector<std::string>{"sound_click@2"});
  EXPECT_EQ(b->acted, 0);
  w.hold(3);
  EXPECT_EQ(b->acted, 0);
  // Ten pixels off the centre is still over the button, so this release counts as a hit.
  w.release_room(b->x + 10, b->y);
  EXPECT_EQ(b->acted, 1);
  EXPECT_EQ(b->pressed, 0);
  EXPECT_EQ(b->image_index, 0);
  EXPECT_EQ(b->let_goes, 1);

  // Pressed elsewhere, released over it: it acts; pressed on it, released elsewhere: not.
  w.press_room(b->x - 200, b->y - 300);
  w.release_room(b->x, b->y);
  EXPECT_EQ(b->acted, 2);
  w.press_room(b->x, b->y);
  w.release_room(b->x - 200, b->y - 300);
  EXPECT_EQ(b->acted, 2);
  EXPECT_EQ(b->image_index, 0) << "the pressed look ends with the touch, wherever it ends";
}

TEST(Button, TheFeedbackFollowsTheStyleAndADisabledButtonGivesNone) {
  struct Case {
    frontend::Feedback feedback;
    bool enabled;
    std::vector<std::string> sounds;
    std::vector<int> haptics;
  };
  // A silent button still acts; a disabled one gives no feedback and does not act either.
  const Case cases[] = {
      {frontend::Feedback::click, true, {"sound_click@2"}, {2}},
      {frontend::Feedback::title, true, {"sound_title_button@2"}, {2}},
      {frontend::Feedback::silent, true, {}, {}},
      {frontend::Feedback::click, false, {}, {}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    FrontWorld w(dir.path());
    w.frames(2);
    Probe* b = make_probe(w, {.sprite = "s_choose_btn", .feedback = c.feedback});
    // Being disabled does not keep the button from rising, so settle works for this case too.
    b->on = c.enabled;
    settle(w, *b);
    w.take_sounds();
    w.take_haptics();
    w.tap_room(b->x, b->y);
    EXPECT_EQ(w.take_sounds(), c.sounds);
    EXPECT_EQ(w.take_haptics(), c.haptics);
    EXPECT_EQ(b->acted, c.enabled ? 1 : 0);
  }
}

TEST(Button, ATouchThatEndsWithoutAReleaseDoesNotLeaveItPressed) {
  TempDir dir;
  FrontWorld w(dir.path());
  w.frames(2);
  Probe* b = make_probe(w, {.sprite = "s_choose_btn"});
  settle(w, *b);
  w.press_room(b->x, b->y);
  w.hold(2);
  EXPECT_EQ(b->pressed, 1);
  w.frame();  // the pointer is no longer down, and no release came
  EXPECT_EQ(b->pressed, 0);
  // A lost touch still goes through let_go, but without the action a release over the button would
  // bring.
  EXPECT_EQ(b->let_goes, 1);
  EXPECT_EQ(b->image_index, 0);
  EXPECT_EQ(b->acted, 0);
  // The next press is taken again.
  w.take_haptics();
  w.press_room(b->x, b->y);
  EXPECT_EQ(w.take_haptics(), std::vector<int>{2});
}

TEST(Button, APressAndItsReleaseInOneFrameHoldUntilTheFramesEnd) {
  TempDir dir;
  FrontWorld w(dir.path());
  w.frames(2);
  Probe* b = make_probe(w, {.sprite = "s_choose_btn", .trigger = frontend::Trigger::press_on});
  settle(w, *b);
  // Both flags go into one input by hand, since press_room and release_room would spread the touch
  // over separate frames.
  engine::FrameInput in = w.at_room(b->x, b->y);
  in.pointer_pressed = in.pointer_released = true;
  w.frame(in);
  EXPECT_EQ(b->acted, 1);
  EXPECT_EQ(b->pressed_in_step, 1) << "the press no longer held when the steps looked";
  EXPECT_EQ(b->pressed, 0);
  EXPECT_EQ(b->let_goes, 1);
}

TEST(Button, ActAnywhereButtonsIgnoreTouchesUntilTheyHaveRisen) {
  for (auto trigger : {frontend::Trigger::press_anywhere, frontend::Trigger::release_anywhere}) {
    TempDir dir;
    FrontWorld w(dir.path());
    w.frames(2);
    Probe* b = make_probe(w, {.sprite = "s_choose_btn",
                              .pressed_frame = -1,
                              .trigger = trigger,
                              .gone_below = frontend::kGoneBelowAnywhere});
    // Five frames at a tenth of the gap each leave about 59% of it (0.9 to the fifth), so the
    // button is well short of its line when the tap comes.
    w.frames(5);
    w.tap_room(b->x - 150, b->y - 400);
    EXPECT_EQ(b->c, 0);
    EXPECT_EQ(b->acted, 0) << "still rising";
    settle(w, *b);
    // settle returns as soon as the button is near enough; one more frame lets it find itself at
    // rest and set c.
    w.frame();
    EXPECT_EQ(b->c, 1);
    w.take_haptics();
    // The same spot as before, well off the button, so arming is what makes the difference. The
    // single haptic shows that press and release together count once.
    w.tap_room(b->x - 150, b->y - 400);
    EXPECT_EQ(b->acted, 1);
    EXPECT_EQ(w.take_haptics(), std::vector<int>{2});
  }
}

TEST(Button, RowMembersMoveWithTheirLeaderAndGoWithIt) {
  TempDir dir;
  FrontWorld w(dir.path());
  w.frames(2);
  Probe* lead = make_probe(w, {.sprite = "s_choose_btn"});
  Probe* right = make_probe(w, {.sprite = "s_choose_btn"});
  Probe* far = make_probe(w, {.sprite = "s_choose_btn"});
  right->follow(*lead, frontend::kRowPitch);
  // far follows right, not lead, so its place and its removal have to pass down the chain.
  far->follow(*right, frontend::kRowPitch);
  for (int i = 0; i < 12; ++i) {
    w.frame();
    // Exact equality: a follower that copied its leader's height a frame late would fail while the
    // row is rising.
    EXPECT_EQ(right->y, lead->y);
    EXPECT_EQ(far->y, lead->y);
    EXPECT_DOUBLE_EQ(far->x, lead->x + 2 * frontend::kRowPitch);
  }
  const engine::Handle hr = right->handle(), hf = far->handle();
  w.room().destroy(*lead);
  // One frame must clear both followers, though the leader of far was itself still there when the
  // frame began.
  w.frame();
  EXPECT_EQ(w.room().get(hr), nullptr);
  EXPECT_EQ(w.room().get(hf), nullptr);
}

TEST(Button, BottomRowsStandAtTheirSlotsAndLines) {
  TempDir dir;
  FrontWorld w(dir.path());
  w.frame();
  // Terms made up by hand, so the expected numbers do not depend on a display. They agree with
  // each other: 1000 + 900 is the bottom, 100 + 500 / 2 the centre.
  frontend::ViewTerms v{.L = 100, .T = 1000, .W = 500, .H = 900, .B = 1900, .CX = 350, .portrait = true};
  // Slots lie 106 apart and centred on CX. An even row has none in the middle: the first of four
  // is 1.5 pitches left, 350 - 159 = 191.
  const std::pair<int, std::vector<double>> rows[] = {{3, {-106, 0, 106}}, {4, {-159, -53, 53, 159}}};
  for (const auto& [count, offsets] : rows)
    for (int i = 0; i < count; ++i)
      EXPECT_DOUBLE_EQ(frontend::row_slot(v, count, i), 350 + offsets[static_cast<std::size_t>(i)]);
  EXPECT_DOUBLE_EQ(frontend::bottom_rest(v), 1900 - 144);
  // Orientation alone changes the line: with the same bottom it drops from 1756 to 1856.
  v.portrait = false;
  EXPECT_DOUBLE_EQ(frontend::bottom_rest(v), 1900 - 44);
}

}  // namespace
