// Sharing: the texts of the three share buttons, the picture with its stamp and without the
// buttons left out of it, and what the share sheet is handed.
#include <gtest/gtest.h>

#include <cmath>

#include "app/frame_capture.h"
#include "engine/platform/png.h"
#include "engine/platform/sdl_canvas.h"
#include "front_fixture.h"
#include "frontend/share/obj_capture.h"
#include "frontend/share/share_texts.h"
#include "frontend/title/btn_settings.h"
#include "frontend/view_terms.h"

namespace {

using zh_test::TempDir;

TEST(ShareTexts, AreWordForWordWithPlainWholeNumbers) {
  EXPECT_EQ(frontend::high_score_text(1234), "My high score is 1234 in #zorbelhop");
  EXPECT_EQ(frontend::unlocked_text("DOUGHY#DONUT"), "I just unlocked DOUGHY DONUT in #zorbelhop");
  EXPECT_EQ(frontend::won_coins_text(40), "I just won 40coins in #zorbelhop");
  EXPECT_EQ(frontend::piggy_text(75), "I just got 75 coins from the Piggy Bank in #zorbelhop");
  EXPECT_EQ(frontend::high_score_text(0), "My high score is 0 in #zorbelhop");
}

// A game drawing in pixels, as a window or a headless run that takes pictures does.
class Capture : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas_ = engine::SdlCanvas::offscreen(540, 960);
    w_.room().set_canvas(canvas_.get());
    w_.host().app.capture_frame = [this](const std::filesystem::path& path, int width, int height) {
      return app::save_frame_png(canvas_->read_pixels(), path, width, height, nullptr);
    };
    w_.frames(150);  // the title buttons stand at their line
  }
  engine::Image take(frontend::StampPlace stamp, std::vector<engine::Handle> left_out) {
    frontend::request_capture(w_.room(), stamp, std::move(left_out));
    w_.frame();
    auto png = engine::load_png(dir_.path() / "screenshot.png");
    EXPECT_TRUE(png.has_value());
    return png.value_or(engine::Image{});
  }
  // Pixels of `colour` in a rectangle of the picture.
  static int count(const engine::Image& img, double x1, double y1, double x2, double y2,
                   std::uint32_t colour) {
    int n = 0;
    for (int y = static_cast<int>(y1); y < static_cast<int>(y2) && y < img.height; ++y)
      for (int x = static_cast<int>(x1); x < static_cast<int>(x2) && x < img.width; ++x)
        if (img.at(x, y) == colour) ++n;
    return n;
  }

  TempDir dir_;
  zh_test::FrontWorld w_{dir_.path()};
  std::unique_ptr<engine::SdlCanvas> canvas_;
};

TEST_F(Capture, IsTheViewsSizeWithoutTheScreenOverlayOrTheButtonsLeftOut) {
  const frontend::ViewTerms v = frontend::view_terms(w_.room());
  const auto* settings = w_.room().first<frontend::btn_settings>();
  ASSERT_NE(settings, nullptr);
  const double bx = settings->x - v.L, by = settings->y - v.T;
  constexpr std::uint32_t kMint = engine::Image::pack(0x52, 0xe2, 0xc6, 0xff);
  constexpr std::uint32_t kWhite = engine::Image::pack(0xff, 0xff, 0xff, 0xff);
  constexpr std::uint32_t kHudPlate = engine::Image::pack(0x3a, 0x31, 0x48, 0xff);

  const engine::Image plain = take(frontend::StampPlace::none, {});
  EXPECT_EQ(plain.width, std::lround(v.W));
  EXPECT_EQ(plain.height, std::lround(v.H));
  EXPECT_GT(count(plain, bx - 36, by - 36, bx + 36, by + 36, kMint), 100) << "the button is in the picture";
  // The HUD plates of the screen overlay are in the frame shown, never in the picture.
  const engine::Image shown = canvas_->read_pixels();
  EXPECT_GT(count(shown, 0, 0, 90, 50, kHudPlate), 50);
  EXPECT_EQ(count(plain, 0, 0, 90, 50, kHudPlate), 0);

  w_.ctl().run.hi_score = 250;
  const engine::Image stamped = take(frontend::StampPlace::top, {settings->handle()});
  EXPECT_EQ(count(stamped, bx - 36, by - 36, bx + 36, by + 36, kMint), 0) << "the button is left out";
  EXPECT_TRUE(settings->visible) << "and shown again once the picture is taken";
  // "BEST" and the best in white at the top left; the logo at the bottom right.
  EXPECT_GT(count(stamped, 25, 21, 250, 21 + 36, kWhite), count(plain, 25, 21, 250, 21 + 36, kWhite) + 200);
  EXPECT_NE(count(stamped, v.W - 175, v.H - 80, v.W - 15, v.H - 30, kWhite),
            count(plain, v.W - 175, v.H - 80, v.W - 15, v.H - 30, kWhite));
}

TEST_F(Capture, TheShareSheetGetsTheTextTheHomePageAndThePicture) {
  take(frontend::StampPlace::bottom, {});
  frontend::share_with_picture(w_.room(), 100, 700, frontend::piggy_text(30));
  const services::ShareContent& c = w_.fakes().share.pending();
  EXPECT_EQ(c.texts, std::vector<std::string>{"I just got 30 coins from the Piggy Bank in #zorbelhop"});
  EXPECT_EQ(c.links, std::vector<std::string>{"https://example.com/zorbel-hop/"});
  EXPECT_EQ(c.images, std::vector<std::string>{"screenshot.png"});
  EXPECT_EQ(w_.fakes().share.launched().size(), 1u);
}

}  // namespace
