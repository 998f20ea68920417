// The best-distance banner as the runner meets it: its text stands whole in the middle of
// its bubble, whatever star leads it.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/gfx/recording_canvas.h"
#include "runner/obj_hi_banner.h"
#include "runner_fixture.h"

namespace {

using engine::DrawCall;
using zh_test::GameWorld;
using zh_test::TempDir;

struct Rect {
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  double cx() const { return (left + right) / 2; }
  double cy() const { return (top + bottom) / 2; }
};

bool opaque(std::uint32_t pixel) {
  return (pixel >> 24) != 0;
}

// Where the visible pixels of the glyphs drawn land.
Rect glyph_ink(const engine::RecordingCanvas& canvas) {
  Rect ink;
  for (const DrawCall& c : canvas.calls_of(DrawCall::Kind::sprite, "s_font_small")) {
    const engine::Sprite& s = *c.sprite_ptr;
    const engine::Image& img = s.frames[static_cast<std::size_t>(c.frame)];
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        if (!opaque(img.at(x, y))) continue;
        ink.left = std::min(ink.left, c.x + (x - s.xorigin) * c.xscale);
        ink.right = std::max(ink.right, c.x + (x + 1 - s.xorigin) * c.xscale);
        ink.top = std::min(ink.top, c.y + (y - s.yorigin) * c.yscale);
        ink.bottom = std::max(ink.bottom, c.y + (y + 1 - s.yorigin) * c.yscale);
      }
    }
  }
  return ink;
}

// The white inside the bubble's outline: from the first white column of its rounded end to
// the right edge of its stretched middle, between the middle's first and last white rows.
Rect bubble_inside(const engine::RecordingCanvas& canvas) {
  Rect r;
  const auto ends = canvas.calls_of(DrawCall::Kind::sprite, "s_nofi");
  const auto middles = canvas.calls_of(DrawCall::Kind::stretched, "s_nofi");
  if (ends.size() != 1 || middles.size() != 1) return r;
  const engine::Sprite& s = *ends[0].sprite_ptr;
  const engine::Image& end = s.frames[0];
  const engine::Image& middle = s.frames[1];
  const int mid_row = end.height / 2;
  const std::uint32_t white = middle.at(0, mid_row);
  for (int x = 0; x < end.width; ++x) {
    if (end.at(x, mid_row) == white) {
      r.left = ends[0].x + (x - s.xorigin) * ends[0].xscale;
      break;
    }
  }
  const DrawCall& m = middles[0];
  r.right = m.x + m.x2;
  const double row = m.y2 / middle.height;
  for (int y = 0; y < middle.height; ++y) {
    if (middle.at(0, y) != white) continue;
    r.top = std::min(r.top, m.y + y * row);
    r.bottom = std::max(r.bottom, m.y + (y + 1) * row);
  }
  return r;
}

TEST(HiBanner, TheTextStandsWholeInTheMiddleOfItsBubble) {
  TempDir dir;
  GameWorld w(dir.path());
  auto* banner = w.room().create<runner::obj_hi_banner>(600, 1200);
  ASSERT_NE(banner, nullptr);
  // Every star the banner can lead with, before the best and before a star's distance.
  for (const char* text : {"'BEST", "(BEST", ")BEST", "*BEST", "(100", ")200", "*300", "*999"}) {
    banner->text = text;
    engine::RecordingCanvas canvas{true};
    banner->on_draw(canvas);
    const Rect ink = glyph_ink(canvas);
    const Rect inside = bubble_inside(canvas);
    ASSERT_LT(ink.left, ink.right) << text << ": no glyph drawn";
    ASSERT_LT(inside.left, inside.right) << text << ": no bubble drawn";
    EXPECT_GE(ink.left, inside.left) << text << ": runs out of the bubble's left end";
    EXPECT_LE(ink.right, inside.right) << text << ": its last letter runs under the bar";
    EXPECT_GE(ink.top, inside.top) << text << ": pokes out at the top";
    EXPECT_LE(ink.bottom, inside.bottom) << text << ": pokes out at the bottom";
    EXPECT_NEAR(ink.cx(), inside.cx(), 1) << text << ": off centre across";
    EXPECT_NEAR(ink.cy(), inside.cy(), 1) << text << ": off centre up and down";
  }
}

}  // namespace
