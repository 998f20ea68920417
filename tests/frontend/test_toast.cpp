// The toast banner: each message's text and sound, how long each holds the bubble, the
// order in which the rules speak, and how the bubble comes and goes.
#include <cmath>

#include "engine/gfx/recording_canvas.h"
#include "front_fixture.h"
#include "frontend/bubble.h"
#include "frontend/overlay/obj_update.h"
#include "runner/fonts.h"

namespace {

using frontend::obj_update;
using frontend::ToastWorld;

// The banner on its own, fed the game one frame at a time.
struct Toast {
  obj_update t;
  ToastWorld w;
  std::vector<std::string> sounds;
  Toast() {
    w.game_mode = runner::mode_run;
    w.screen_w = 500;
  }
  void frame() {
    const std::string_view s = t.advance(w);
    if (!s.empty()) sounds.emplace_back(s);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // A run at distance d against a best hi, with the game's star and progress window.
  void at(double d, double hi) {
    w.distance = d;
    w.hi_score = hi;
    const double ranked = d >= hi ? d : hi;
    const runner::StarRank r = runner::rank(ranked);
    w.star = r.star;
    w.next_star = r.next_star;
    w.du = d >= 50 ? std::floor(d / 50) * 50 + 10 : 0;
  }
  std::string text() const { return frontend::toast_text(t.m, w, t.added); }
};

TEST(Toast, ShowsTheMetresLeftAfterEachFiftyMetreMarkThenLeaves) {
  struct Case {
    double hi, from;
    std::string first, last;
  };
  const Case cases[] = {
      {120, 50, "70 - (", "61 - ("},   // below the best: metres to the best, the best's star
      {120, 100, "20 - (", "11 - ("},  //
      {120, 150, "50 - )", "41 - )"},  // beyond the best: metres to the next star
      {0, 300, "*300", "*309"},        // past the last star: the distance itself
  };
  for (const Case& c : cases) {
    Toast t;
    t.t.star_goal = runner::rank(c.hi > c.from ? c.hi : c.from).star;  // the best-beaten message is over
    t.t.p = 1;
    std::vector<std::string> texts;
    for (double d = c.from; d < c.from + 10; ++d) {
      t.at(d, c.hi);
      t.frames(20);  // a metre is five columns of four frames
      EXPECT_EQ(t.t.show_d, 1) << d;
      texts.push_back(t.text());
    }
    EXPECT_EQ(texts.front(), c.first);
    EXPECT_EQ(texts.back(), c.last);
    t.at(c.from + 10, c.hi);
    t.frame();
    EXPECT_EQ(t.t.show_d, 0) << "the window ends 10 m after the mark";
    EXPECT_EQ(t.sounds, std::vector<std::string>{"snd_ui_update"});
    for (int i = 0; i < 200 && t.t.xx != obj_update::kParked; ++i) t.frame();
    EXPECT_EQ(t.t.xx, obj_update::kParked) << "the bubble never left";
  }
}

TEST(Toast, TheBestBeatenShowsOncePerRoomForTwoHundredAndOneFrames) {
  for (double hi : {120.0, 0.0}) {
    Toast t;
    t.at(hi + 1, hi);
    int shown = 0;
    for (int f = 0; f < 400; ++f) {
      t.at(hi + 1 + f / 20, hi);  // the distance keeps growing, the text follows it
      t.frame();
      if (t.t.show_h == 1) {
        ++shown;
        EXPECT_EQ(t.t.m, frontend::toast_beyond_best);
        EXPECT_EQ(t.text(), runner::star_glyph(t.w.star) + std::to_string(static_cast<int>(t.w.distance)));
      }
    }
    EXPECT_EQ(shown, 201) << "best " << hi;
    EXPECT_EQ(t.t.p, 1);
    EXPECT_EQ(t.sounds.front(), "snd_ui_update");
  }
}

TEST(Toast, TheFirstHundredCoinsShowOnceAndSetTheCarriersCoins) {
  Toast t;
  t.at(30, 500);
  t.w.du = 0;
  t.w.last_score = 40;
  t.w.coins = 99;
  t.frames(10);
  EXPECT_FALSE(t.t.showing());
  int shown = 0;
  for (int f = 0; f < 300; ++f) {
    t.w.coins = 100 + f / 50;
    t.frame();
    if (t.t.show_s == 1) {
      ++shown;
      EXPECT_EQ(t.text(), "$" + std::to_string(static_cast<int>(t.w.coins)));
      EXPECT_EQ(t.w.last_score, 40) << "written before the message is over";
    }
  }
  EXPECT_EQ(shown, 201);
  EXPECT_EQ(t.sounds, std::vector<std::string>{"snd_ui_100"});
  EXPECT_EQ(t.w.last_score, 104) << "the coins of the moment the message ended";
  // A run that starts with 100 coins never shows it.
  Toast rich;
  rich.at(30, 500);
  rich.w.du = 0;
  rich.w.last_score = 150;
  rich.w.coins = 160;
  rich.frames(50);
  EXPECT_FALSE(rich.t.showing());
}

TEST(Toast, TheFirstHundredCoinsWaitWhileTheBestBeatenIsShowing) {
  Toast t;
  t.at(121, 120);
  t.w.coins = 120;
  t.frame();
  EXPECT_EQ(t.t.show_h, 1);
  EXPECT_EQ(t.t.show_s, 0);
  t.frames(205);
  EXPECT_EQ(t.t.show_h, 0);
  EXPECT_EQ(t.t.show_s, 1);
  EXPECT_EQ(t.t.m, frontend::toast_coins);
}

TEST(Toast, TheResultsScreenShowsTheBestAndCoinsAddedTakeItsPlaceFor101Frames) {
  Toast t;
  t.w.one_player = false;
  t.at(40, 120);
  t.frame();
  EXPECT_EQ(t.t.show_hs, 1);
  EXPECT_EQ(t.text(), "BEST (120");
  t.frames(80);
  EXPECT_TRUE(t.sounds.empty()) << "the best comes in without a sound";
  t.t.added = 20;
  int shown = 0;
  for (int f = 0; f < 150; ++f) {
    t.frame();
    if (t.t.show_a == 1) {
      ++shown;
      EXPECT_EQ(t.text(), "+ $20");
      EXPECT_EQ(t.t.show_hs, 0);
    }
  }
  EXPECT_EQ(shown, 101);
  EXPECT_EQ(t.t.m, frontend::toast_best) << "the best is back";
  EXPECT_EQ(t.t.show_hs, 1);
  EXPECT_TRUE(t.sounds.empty()) << "the bubble never left, so no new sound";
  // A run that reached the best shows none; neither do the reel and the payday.
  struct NoBest {
    int mode;
    double distance;
  };
  for (const NoBest c :
       {NoBest{runner::mode_run, 130}, NoBest{runner::mode_spin, 40}, NoBest{runner::mode_payday, 40}}) {
    Toast u;
    u.w.one_player = false;
    u.w.game_mode = c.mode;
    u.at(c.distance, 120);
    u.frames(5);
    EXPECT_FALSE(u.t.showing()) << c.mode;
  }
}

TEST(Toast, OpeningTheReelSendsTheBestAwayAndThePigsCoinsComeInWithASound) {
  Toast t;
  t.w.one_player = false;
  t.at(40, 120);
  t.frames(60);
  t.w.game_mode = runner::mode_spin;
  for (int i = 0; i < 100 && t.t.xx != obj_update::kParked; ++i) t.frame();
  EXPECT_EQ(t.t.xx, obj_update::kParked);
  t.t.added = 35;
  t.frames(2);
  EXPECT_EQ(t.sounds, std::vector<std::string>{"snd_ui_update"});
  EXPECT_EQ(t.text(), "+ $35");
  // Once it has left again, the amount is cleared and a new one shows again.
  for (int i = 0; i < 300 && t.t.added > 0; ++i) t.frame();
  EXPECT_EQ(t.t.added, 0);
  EXPECT_EQ(t.t.pa, 0);
}

TEST(Toast, AMessageThatEndsBeforeTheBubbleArrivedLeavesItWhereItStopped) {
  Toast t;
  t.w.one_player = false;
  t.at(40, 120);
  t.frames(10);  // coming in, still short of the centre
  t.w.game_mode = runner::mode_spin;
  t.frame();  // the bubble takes its last step in with the flag of the frame before
  const double stopped = t.t.xx;
  EXPECT_LT(stopped, 249);
  t.frames(50);
  EXPECT_DOUBLE_EQ(t.t.xx, stopped);
  t.t.added = 10;
  t.frames(2);
  EXPECT_GT(t.t.xx, stopped) << "the next message moves it on";
}

TEST(Toast, TheBaselineFollowsTheOrientation) {
  Toast t;
  t.frame();
  EXPECT_EQ(t.t.yy, 200);
  t.w.portrait = false;
  t.frame();
  EXPECT_EQ(t.t.yy, 144);
}

TEST(Toast, AVideoInTheRoomTellsTheBannerItsCoins) {
  zh_test::TempDir dir;
  zh_test::FrontWorld w(dir.path());
  w.frames(5);
  engine::ds::Map answer;
  answer.set("id", 101);
  answer.set("currname", "coins");
  answer.set("curramount", 20);
  w.room().post_async(answer);
  w.frame();
  const obj_update* t = w.room().first<obj_update>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->added, 20);
  EXPECT_EQ(t->m, frontend::toast_added);
  w.take_sounds();
  w.frame();
  EXPECT_EQ(w.take_sounds(), std::vector<std::string>{"snd_ui_update@3"});
}

// The rows of a glyph frame that hold ink.
std::pair<int, int> ink_rows(const engine::Sprite& s, int frame) {
  int top = s.height, bottom = -1;
  const engine::Image& img = s.frames[static_cast<std::size_t>(frame)];
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (img.at(x, y) >> 24) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return {top, bottom};
}

TEST(Toast, TheLabelStandsClearOfTheBubblesRim) {
  zh_test::TempDir dir;
  zh_test::FrontWorld w(dir.path());
  w.frame();
  struct Case {
    bool toast;  // the toast's bubble, or a button's
    const char* label;
  };
  // Capitals, digits, the coin sign and the small and large star marks.
  for (const Case c : {Case{true, "70 - ("}, Case{true, "BEST *120"}, Case{true, "+ $20"}, Case{true, "'4"},
                       Case{false, "FREE"}, Case{false, "2 - )"}}) {
    engine::RecordingCanvas canvas(true);
    if (c.toast) {
      frontend::draw_toast_bubble(canvas, w.room(), 250, 200, c.label);
    } else {
      frontend::draw_button_bubble(canvas, w.room(), 250, 300, c.label);
    }
    const auto middle = canvas.calls_of(engine::DrawCall::Kind::stretched, "s_nofi");
    ASSERT_EQ(middle.size(), 1u) << c.label;
    const engine::Sprite& bubble = *middle[0].sprite_ptr;
    const double scale = frontend::kBubbleScale;
    // The body is the rows above the bubble's origin; its rim is one art pixel all round.
    const double inside_top = middle[0].y + scale;
    const double inside_bottom = middle[0].y + middle[0].y2 * bubble.yorigin / bubble.height - scale;
    const auto glyphs = canvas.calls_of(engine::DrawCall::Kind::sprite, "s_font_small");
    ASSERT_FALSE(glyphs.empty()) << c.label;
    for (const auto& g : glyphs) {
      const auto [top, bottom] = ink_rows(*g.sprite_ptr, g.frame);
      if (bottom < 0) continue;  // a space
      const double ink_top = g.y + (top - g.sprite_ptr->yorigin) * g.yscale;
      const double ink_bottom = g.y + (bottom + 1 - g.sprite_ptr->yorigin) * g.yscale;
      EXPECT_GE(ink_top, inside_top + scale) << c.label << ": touches the rim above";
      EXPECT_LE(ink_bottom, inside_bottom - scale) << c.label << ": touches the rim below";
    }
  }
}

}  // namespace
