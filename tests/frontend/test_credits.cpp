// The credits page: sliding in, the drag anywhere on the screen, the coast after a flick and
// the scroll limits in both orientations, and closing while scrolled.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/view_terms.h"
#include "settings_world.h"

namespace {

using frontend::obj_credits_text;
using zh_test::SettingsWorld;
using zh_test::TempDir;

// Opens the credits and waits (a bounded number of frames) for the page to arrive.
obj_credits_text& open_credits(SettingsWorld& w) {
  w.open_settings();
  w.tap_on<frontend::obj_credit>();
  for (int i = 0; i < 300 && w.the<obj_credits_text>().stick == 0; ++i) w.frame();
  EXPECT_EQ(w.the<obj_credits_text>().stick, 1);
  return w.the<obj_credits_text>();
}

struct Screen {
  int w, h;
  double height;  // the page's height for the limit
};
// The last view is taller than the page and its gap: that page stays at its top.
constexpr Screen kScreens[] = {{540, 960, 1258}, {960, 540, 1458}, {300, 1000, 1258}};

TEST(Credits, TheDragFollowsTheFingerAndStopsAtBothEnds) {
  for (const Screen s : kScreens) {
    TempDir dir;
    SettingsWorld w(dir.path(), zh_test::on_display(s.w, s.h));
    obj_credits_text& page = open_credits(w);
    const auto v = frontend::view_terms(w.room());
    EXPECT_EQ(page.height, s.height) << s.w;
    EXPECT_EQ(page.offset, 0);

    const double end = std::min(-s.height + v.H - page.yp - 50, 0.0);
    // Dragging down at the top keeps the page there.
    w.press_room(v.CX, v.T + 100);
    w.drag_room(v.CX, v.T + 160);
    EXPECT_EQ(page.offset, 0) << s.w;
    w.release_room(v.CX, v.T + 160);
    w.frames(30);
    // Dragging up moves it by the finger's way, wherever the finger is.
    w.press_room(v.CX, v.T + 100);
    w.drag_room(v.CX, v.T + 85);
    w.drag_room(v.CX, v.T + 70);
    EXPECT_DOUBLE_EQ(page.offset, std::max(-30.0, end)) << s.w;
    w.release_room(v.CX, v.T + 70);
    // Far up: the page's end stops at the view's bottom.
    for (int i = 0; i < 30; ++i) {
      w.press_room(v.CX, v.B - 10);
      w.drag_room(v.CX, v.T + 10);
      w.release_room(v.CX, v.T + 10);
    }
    EXPECT_NEAR(page.offset, end, 1e-9) << s.w;
  }
}

TEST(Credits, LandscapeScrollsTwoHundredPixelsFurtherThanPortraitOnTheSameView) {
  // Same view height in both: a square-ish display either way round.
  double ends[2];
  int k = 0;
  for (const Screen s : {Screen{500, 501, 1258}, Screen{501, 500, 1458}}) {
    TempDir dir;
    SettingsWorld w(dir.path(), zh_test::on_display(s.w, s.h));
    obj_credits_text& page = open_credits(w);
    const auto v = frontend::view_terms(w.room());
    for (int i = 0; i < 30; ++i) {
      w.press_room(v.CX, v.B - 5);
      w.drag_room(v.CX, v.T + 5);
      w.release_room(v.CX, v.T + 5);
    }
    // The end stands at -height + H - 50: take the view's height out.
    ends[k++] = page.offset - v.H;
  }
  EXPECT_NEAR(ends[0] - ends[1], 200, 1e-9);
}

TEST(Credits, AFlickCoastsAndSlowsToEightyFivePercentEachFrame) {
  TempDir dir;
  SettingsWorld w(dir.path());
  obj_credits_text& page = open_credits(w);
  const auto v = frontend::view_terms(w.room());
  w.press_room(v.CX, v.T + 600);
  w.drag_room(v.CX, v.T + 560);
  w.drag_room(v.CX, v.T + 520);
  EXPECT_DOUBLE_EQ(page.dragy, -40);
  w.release_room(v.CX, v.T + 520);
  double before = page.offset;
  double speed = -40 * 0.85;
  for (int i = 0; i < 10; ++i) {
    w.frame();
    speed *= 0.85;
    EXPECT_NEAR(page.offset - before, speed, 1e-9) << "frame " << i;
    before = page.offset;
  }
}

TEST(Credits, ClosingWhileScrolledShowsTheTopAgainAndTheLinkButtonsRideWithThePage) {
  TempDir dir;
  SettingsWorld w(dir.path());
  obj_credits_text& page = open_credits(w);
  const auto v = frontend::view_terms(w.room());
  w.press_room(v.CX, v.T + 600);
  w.drag_room(v.CX, v.T + 300);
  w.release_room(v.CX, v.T + 300);
  w.frames(60);
  EXPECT_LT(page.offset, -250);
  EXPECT_DOUBLE_EQ(w.the<frontend::obj_t_vindo>().y, page.yy + frontend::kFirstLinkRow);
  EXPECT_DOUBLE_EQ(w.the<frontend::obj_t_gulm>().y, page.yy + frontend::kSecondLinkRow);
  const double top_before = page.y;
  w.back();
  // The drawn top jumps back to the unscrolled page and slides down from there.
  EXPECT_EQ(page.yy, page.y);
  EXPECT_GT(page.y, top_before);
  EXPECT_LT(page.y, top_before + 100);
}

TEST(Credits, TheMakersLinkButtonsOpenTheirPagesAtThePress) {
  TempDir dir;
  SettingsWorld w(dir.path());
  open_credits(w);
  w.frame();
  w.press_on<frontend::obj_t_vindo>();
  EXPECT_EQ(w.fakes().links.opened(), std::vector<std::string>{"https://example.com/zorbel-hop/developer-1"});
  w.release_room(0, 0);
  w.frames(3);
  EXPECT_EQ(w.the<frontend::obj_t_vindo>().p, frontend::kLinkPressed);
}

}  // namespace
