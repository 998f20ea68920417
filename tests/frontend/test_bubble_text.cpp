// The text in every speech bubble, as the player reads it: whole inside the bubble's white
// and in its middle, whatever glyphs it holds. The best banner's bubble is closed by its bar,
// the toast's and a button's by their right caps.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/gfx/recording_canvas.h"
#include "frontend/bubble.h"
#include "runner/fonts.h"
#include "runner/obj_hi_banner.h"
#include "tests/runner/runner_fixture.h"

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

// The white inside the bubble's outline, read from the art as drawn: across, the white of
// the caps and the stretched middle along the bubble's middle row; up and down, the
// middle's white rows. A bubble with no right cap ends where its middle does.
Rect bubble_inside(const engine::RecordingCanvas& canvas) {
  Rect r;
  const auto middles = canvas.calls_of(DrawCall::Kind::stretched, "s_nofi");
  if (middles.size() != 1) return r;
  const DrawCall& m = middles[0];
  const engine::Sprite& s = *m.sprite_ptr;
  const engine::Image& middle = s.frames[1];
  const std::uint32_t white = middle.at(0, s.yorigin / 2);
  const double row = m.y2 / middle.height;
  for (int y = 0; y < middle.height; ++y) {
    if (middle.at(0, y) != white) continue;
    r.top = std::min(r.top, m.y + y * row);
    r.bottom = std::max(r.bottom, m.y + (y + 1) * row);
  }
  r.left = m.x;
  r.right = m.x + m.x2;
  for (const DrawCall& c : canvas.calls_of(DrawCall::Kind::sprite, "s_nofi")) {
    if (c.frame != 0 && c.frame != 2) continue;  // the pointer hangs below
    const engine::Image& cap = s.frames[static_cast<std::size_t>(c.frame)];
    for (int x = 0; x < cap.width; ++x) {
      if (cap.at(x, s.yorigin / 2) != white) continue;
      r.left = std::min(r.left, c.x + (x - s.xorigin) * c.xscale);
      r.right = std::max(r.right, c.x + (x + 1 - s.xorigin) * c.xscale);
    }
  }
  return r;
}

TEST(BubbleText, TheTextStandsWholeInTheMiddleOfItsBubble) {
  TempDir dir;
  GameWorld w(dir.path());
  auto* banner = w.room().create<runner::obj_hi_banner>(600, 1200);
  ASSERT_NE(banner, nullptr);
  const std::string coin = runner::kCoinSign;
  const auto best_banner = [&](engine::Canvas& c, const std::string& text) {
    banner->text = text;
    banner->on_draw(c);
  };
  const auto toast = [&](engine::Canvas& c, const std::string& text) {
    frontend::draw_toast_bubble(c, w.room(), 270, 200, text);
  };
  const auto button = [&](engine::Canvas& c, const std::string& text) {
    frontend::draw_button_bubble(c, w.room(), 400, 600, text);
  };
  struct Case {
    const char* bubble;
    std::function<void(engine::Canvas&, const std::string&)> draw;
    std::string text;
  };
  // Every star the banner can lead with, before the best and before a star's distance;
  // the toast's messages; short button labels.
  const Case cases[] = {
      {"best banner", best_banner, "'BEST"},
      {"best banner", best_banner, "(BEST"},
      {"best banner", best_banner, ")BEST"},
      {"best banner", best_banner, "*BEST"},
      {"best banner", best_banner, "(100"},
      {"best banner", best_banner, ")200"},
      {"best banner", best_banner, "*999"},
      {"toast", toast, "48 - *"},
      {"toast", toast, "7 - ("},
      {"toast", toast, "BEST )120"},
      {"toast", toast, "+ " + coin + "100"},
      {"button", button, "NEW"},
      {"button", button, "FREE " + coin},
  };
  for (const Case& k : cases) {
    engine::RecordingCanvas canvas{true};
    k.draw(canvas, k.text);
    const Rect ink = glyph_ink(canvas);
    const Rect inside = bubble_inside(canvas);
    const std::string what = std::string(k.bubble) + " \"" + k.text + "\"";
    ASSERT_LT(ink.left, ink.right) << what << ": no glyph drawn";
    ASSERT_LT(inside.left, inside.right) << what << ": no bubble drawn";
    EXPECT_GE(ink.left, inside.left) << what << ": runs out of the bubble's left end";
    EXPECT_LE(ink.right, inside.right) << what << ": its last letter runs out on the right";
    EXPECT_GE(ink.top, inside.top) << what << ": pokes out at the top";
    EXPECT_LE(ink.bottom, inside.bottom) << what << ": pokes out at the bottom";
    EXPECT_NEAR(ink.cx(), inside.cx(), 1) << what << ": off centre across";
    EXPECT_NEAR(ink.cy(), inside.cy(), 1) << what << ": off centre up and down";
  }
}

}  // namespace
