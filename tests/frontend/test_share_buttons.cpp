// The three share buttons in play: each takes its picture through the one capture, without
// the buttons of its row, and hands the share sheet its own text with that picture; the
// payday's reminder toggle stands beside continue and follows the saved setting.
#include <gtest/gtest.h>

#include <cmath>

#include "app/frame_capture.h"
#include "engine/platform/png.h"
#include "engine/platform/sdl_canvas.h"
#include "frontend/payday/obj_payday.h"
#include "frontend/payday/payday_buttons.h"
#include "frontend/reminders/obj_alarm.h"
#include "frontend/reminders/reminders.h"
#include "frontend/share/share_texts.h"
#include "frontend/view_terms.h"
#include "tests/frontend/reel_world.h"

namespace zh_test {
namespace {

// Caps every waiting loop below at 2000 frames, so a state that never arrives ends the wait
// instead of hanging the test run.
constexpr int kMaxWait = 2000;
constexpr double kBox = 30;  // half the side of the box a button fills (px)

// Draws the game in pixels, as a window does, and saves the share picture from them.
class Pixels {
 public:
  // The room gets a bare pointer to the canvas and the hook captures `this`, so a Pixels must stay
  // in place and outlive every frame the world draws. Moving or copying it would leave the hook
  // pointing at the old object.
  explicit Pixels(GameWorld& w) : w_(w) {
    canvas_ = engine::SdlCanvas::offscreen(w.room().display_width(), w.room().display_height());
    w.room().set_canvas(canvas_.get());
    w.host().app.capture_frame = [this](const std::filesystem::path& path, int width, int height) {
      // Counted before the save is tried, so `taken` tells how often a picture was asked for, even
      // if writing the file fails.
      ++taken;
      return app::save_frame_png(canvas_->read_pixels(), path, width, height, nullptr);
    };
  }
  // Reads the file anew on each call, so it gives the last picture saved. With no readable file
  // the test is marked failed and an empty image comes back, for which differing() counts 0.
  engine::Image picture() const {
    auto png = engine::load_png(w_.room().workdir() / "screenshot.png");
    EXPECT_TRUE(png.has_value()) << "no screenshot.png";
    return png.value_or(engine::Image{});
  }
  engine::Image shown() const { return canvas_->read_pixels(); }
  int taken = 0;

 private:
  GameWorld& w_;
  std::unique_ptr<engine::SdlCanvas> canvas_;
};

// Pixels that differ between two pictures in the box around a room position.
int differing(const engine::Room& room, const engine::Image& a, const engine::Image& b, double rx,
              double ry) {
  // Both images have their origin at the view's top left corner, so the view's left and top are
  // taken off the room position. A button 100 px from the view's left covers columns 70 to 129,
  // which makes a box of 60 by 60 = 3600 pixels. Pixels outside either image are skipped, so a
  // button near an edge can reach only a lower count.
  const frontend::ViewTerms v = frontend::view_terms(room);
  int n = 0;
  for (int y = static_cast<int>(ry - v.T - kBox); y < ry - v.T + kBox; ++y)
    for (int x = static_cast<int>(rx - v.L - kBox); x < rx - v.L + kBox; ++x)
      if (x >= 0 && y >= 0 && x < a.width && y < a.height && x < b.width && y < b.height &&
          a.at(x, y) != b.at(x, y))
        ++n;
  return n;
}

// Most of a button's box differs between the picture and the frame shown with the button.
constexpr int kLeftOut = static_cast<int>(kBox * kBox);

void expect_view_size(const engine::Room& room, const engine::Image& img) {
  // The view's size may be fractional while a picture has whole pixels, hence the rounding.
  const frontend::ViewTerms v = frontend::view_terms(room);
  EXPECT_EQ(img.width, std::lround(v.W));
  EXPECT_EQ(img.height, std::lround(v.H));
}

const std::vector<services::ShareContent>& shares(GameWorld& w) {
  return w.fakes().share.launched();
}

TEST(ShareButtons, TheResultsShareTakesThePictureWithoutTheRowAndSharesTheBest) {
  ResultsWorld d;
  d.set_best(9999);  // the run stays below the best: the picture carries the stamp
  d.to_results();
  Pixels px(d.w());
  // The canvas was attached after the results opened, so it needs frames drawn on it before its
  // pixels mean anything.
  d.w().frames(2);
  auto* share = d.room().first<frontend::obj_share>();
  ASSERT_NE(share, nullptr);

  // A touch pressed elsewhere and released over the button has no picture to share yet.
  engine::FrameInput in;
  // The pointer keeps its default position here; only the release below is aimed at the button,
  // through display coordinates.
  in.pointer_pressed = in.pointer_held = true;
  d.w().frame(in);
  engine::FrameInput up;
  std::tie(up.pointer_x, up.pointer_y) = d.display_of_room(share->x, share->y);
  up.pointer_released = true;
  d.w().frame(up);
  EXPECT_TRUE(shares(d.w()).empty());
  EXPECT_EQ(px.taken, 0);

  d.tap(*share);
  ASSERT_EQ(px.taken, 1);
  ASSERT_EQ(shares(d.w()).size(), 1u);
  // This refers into the list of launched shares, which the second tap makes longer, so it is read
  // before then.
  const services::ShareContent& c = shares(d.w())[0];
  EXPECT_EQ(c.texts, std::vector<std::string>{"My high score is 9999 in #zorbelhop"});
  EXPECT_EQ(c.images, std::vector<std::string>{"screenshot.png"});
  EXPECT_EQ(c.links.size(), 1u);

  const engine::Image pic = px.picture();
  expect_view_size(d.room(), pic);
  const engine::Image shown = px.shown();
  // The picture lacks these buttons and the frame shown has them, so a large difference at each
  // position proves that it was left out. The element type is spelled out because the pointers are
  // of different classes.
  for (const engine::Instance* b : std::initializer_list<const engine::Instance*>{
           share, d.room().first<frontend::btn_retry>(), d.room().first<frontend::obj_highscore>(),
           d.room().first<frontend::obj_win>()}) {
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->visible);
    // kLeftOut is 30 * 30 = 900, about a quarter of the box, which leaves room for box pixels that
    // look alike with and without the button.
    EXPECT_GT(differing(d.room(), pic, shown, b->x, b->y), kLeftOut) << b->x << " is in the picture";
  }
  EXPECT_EQ(share->vis, 1);

  // A second press shares again with the same picture.
  d.tap(*share);
  EXPECT_EQ(px.taken, 1);
  EXPECT_EQ(shares(d.w()).size(), 2u);
}

TEST(ShareButtons, TheReelShareTakesThePictureWithoutItsRowAndNamesThePrize) {
  ReelWorld d(3);
  Pixels px(d.w());
  d.stop_reel();
  d.await_prize();
  auto* share = d.room().first<frontend::obj_share_new_cha>();
  auto* centre = d.room().first<frontend::obj_new_cha>();
  ASSERT_TRUE(share && centre);
  for (int f = 0; f < kMaxWait && centre->c == 0; ++f) d.w().frame();
  d.tap(*share);
  ASSERT_EQ(px.taken, 1);
  ASSERT_EQ(shares(d.w()).size(), 1u);
  const frontend::obj_spin2win& reel = d.reel();
  const std::string want =
      reel.pig == 1 ? frontend::won_coins_text(reel.amount) : frontend::unlocked_text(reel.name);
  EXPECT_EQ(shares(d.w())[0].texts, std::vector<std::string>{want});
  EXPECT_EQ(shares(d.w())[0].images, std::vector<std::string>{"screenshot.png"});

  const engine::Image pic = px.picture();
  expect_view_size(d.room(), pic);
  const engine::Image shown = px.shown();
  for (const engine::Instance* b : std::initializer_list<const engine::Instance*>{
           share, centre, d.room().first<frontend::obj_win_again>()}) {
    ASSERT_NE(b, nullptr);
    EXPECT_GT(differing(d.room(), pic, shown, b->x, b->y), kLeftOut) << b->x << " is in the picture";
  }
}

// The piggy bank is due with 100 coins; the payday screen is opened with pixels drawn.
class PaydayShare {
 public:
  explicit PaydayShare(int alarm) {
    runner::Game& host = d.w().host();
    // The whole settings map is loaded, one key changed and the map stored back, so the other
    // settings survive. This comes before the payday screen opens, whose toggle is expected to
    // show the saved value.
    engine::ds::Map sett =
        runner::save::load_settings(host.game_file, d.room().clock().now(), d.room().rng());
    sett.set("alarm", alarm);
    runner::save::store(host.saves, host.game_file, sett);
    d.to_results();
    px = std::make_unique<Pixels>(d.w());
    d.w().cam()->pay_amount = 100;
    // A negative time puts the payday in the past, -0.01 days being about 14 minutes ago, so the
    // bank is already due.
    d.choose({.coins = 10, .pay_in_days = -0.01});
    // EXPECT is used because the ASSERT macros return from their function, which a constructor
    // does not allow.
    EXPECT_EQ(d.win().m, frontend::offer_piggy_bank);
    d.tap(d.win());
  }
  // Plays the payday from the flip to the continue button. A failed ASSERT leaves only this
  // method, and the calling test goes on.
  void claim() {
    auto* flip = d.room().first<frontend::obj_flip>();
    // The flip may not exist yet when the wait begins, so it is looked up again after each frame.
    for (int f = 0; f < kMaxWait && !(flip && flip->c == 1); ++f, flip = d.room().first<frontend::obj_flip>())
      d.w().frame();
    ASSERT_TRUE(flip && flip->c == 1);
    engine::FrameInput in;
    in.pointer_pressed = in.pointer_held = true;
    d.w().frame(in);
    engine::FrameInput up;
    up.pointer_released = true;
    d.w().frame(up);
    auto& screen = *d.room().first<frontend::obj_payday>();
    for (int f = 0; f < kMaxWait && screen.set == 0; ++f) d.w().frame();
    ASSERT_EQ(screen.set, 1);
    auto* cont = d.room().first<frontend::obj_continue>();
    for (int f = 0; f < kMaxWait && cont->c == 0; ++f) d.w().frame();
  }
  int reminders() {
    int n = 0;
    // The comparison adds 1 for each scheduled notification with this tag and 0 for others.
    for (const auto& s : d.w().fakes().notifications.scheduled()) n += s.data_tag == "piggybank";
    return n;
  }
  ResultsWorld d;
  // Null until the constructor has reached the results. Declared after `d`, it is destroyed first,
  // while the world it refers to still exists.
  std::unique_ptr<Pixels> px;
};

TEST(PaydayShareButton, SharesThePictureOfTheArrivalWithTheCoinsPoured) {
  PaydayShare t(1);
  ResultsWorld& d = t.d;
  Pixels* px = t.px.get();
  auto* screen = d.room().first<frontend::obj_payday>();
  ASSERT_NE(screen, nullptr);
  // The picture is taken during this wait, before anything is claimed or shared.
  for (int f = 0; f < kMaxWait && screen->p == 0; ++f) d.w().frame();
  ASSERT_EQ(px->taken, 1) << "taken once, when the camera arrives";
  const engine::Image pic = px->picture();
  expect_view_size(d.room(), pic);
  auto* flip = d.room().first<frontend::obj_flip>();
  ASSERT_NE(flip, nullptr);
  EXPECT_TRUE(flip->visible);

  t.claim();
  EXPECT_EQ(px->taken, 1) << "the share button only attaches the picture";
  auto* share = d.room().first<frontend::obj_share_piggy>();
  ASSERT_NE(share, nullptr);
  d.tap(*share);
  ASSERT_EQ(shares(d.w()).size(), 1u);
  // The 100 is the pay_amount set in PaydayShare's constructor.
  EXPECT_EQ(shares(d.w())[0].texts,
            std::vector<std::string>{"I just got 100 coins from the Piggy Bank in #zorbelhop"});
  EXPECT_EQ(shares(d.w())[0].images, std::vector<std::string>{"screenshot.png"});
  EXPECT_EQ(share->image_speed, 0);
}

TEST(PaydayReminderToggle, StandsBesideContinueAndSchedulesOrCancels) {
  // Each pass builds a fresh world, so both directions are tried: a saved 1 goes from two
  // reminders to none, a saved 0 from none to two.
  for (const int alarm : {1, 0}) {
    SCOPED_TRACE(alarm);
    PaydayShare t(alarm);
    ResultsWorld& d = t.d;
    t.claim();
    auto* cont = d.room().first<frontend::obj_continue>();
    auto* toggle = d.room().first<frontend::obj_alarm>();
    ASSERT_TRUE(cont && toggle);
    EXPECT_DOUBLE_EQ(toggle->x, cont->x + 106);
    EXPECT_DOUBLE_EQ(toggle->y, cont->y);
    EXPECT_EQ(toggle->alarm_set, alarm);
    EXPECT_EQ(t.reminders(), alarm == 1 ? 2 : 0);

    d.tap(*toggle);
    d.w().frame();
    EXPECT_EQ(toggle->alarm_set, 1 - alarm);
    EXPECT_EQ(t.reminders(), alarm == 1 ? 0 : 2);
    // The fallback of -1 matches neither setting, so a missing key fails the check too.
    EXPECT_EQ(d.w().settings().number_or("alarm", -1), 1 - alarm) << "saved at once";
  }
}

}  // namespace
}  // namespace zh_test
