/*
 * Draws small sprites, shapes and text through an SdlCanvas, reads the frame back and compares
 * pixels. Most tests begin a frame with fresh(), issue a few draws and check the result of
 * read_pixels(), often through expect_frame() against a picture written as text. The fixture
 * points `canvas` either at an offscreen canvas made for that one test or at the canvas of a
 * window shared by the whole suite. Because the shared canvas carries its state from test to test,
 * SetUp() puts its offset, fog, blend and textures back first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/png.h"
#include "engine/platform/sdl_canvas.h"
#include "engine/platform/sdl_window.h"
#include "tests/engine/text_sprites.h"

namespace {

using engine::Color;
using engine::Image;

constexpr std::uint32_t kOpaqueBlack = Image::pack(0, 0, 0, 255);
constexpr std::uint32_t kOpaqueWhite = Image::pack(255, 255, 255, 255);
constexpr std::uint32_t kOpaqueRed = Image::pack(255, 0, 0, 255);
constexpr std::uint32_t kOpaqueGreen = Image::pack(0, 255, 0, 255);
constexpr std::uint32_t kOpaqueBlue = Image::pack(0, 0, 255, 255);

// Channel i is the i-th byte from the low end: for i = 2 the shift is 16 bits, so 0x00AB0000 gives
// 0xAB, which is 171. Index 3 is the alpha.
int channel(std::uint32_t p, int i) {
  return static_cast<int>((p >> (8 * i)) & 0xFF);
}

std::string describe(std::uint32_t p) {
  return "(" + std::to_string(channel(p, 0)) + "," + std::to_string(channel(p, 1)) + "," +
         std::to_string(channel(p, 2)) + "," + std::to_string(channel(p, 3)) + ")";
}

// Compares a whole frame with a picture: one character per pixel, as in test_art, with
// '.' standing for the background colour `bg`.
void expect_frame(const Image& got, const std::vector<std::string>& want, std::uint32_t bg) {
  // The size checks must come first, as the loops index `want` by the frame's own width and
  // height. Only the first row is measured, so a picture needs at least one row and rows of equal
  // length. A failed ASSERT leaves this helper only; the calling test runs on.
  ASSERT_EQ(got.height, static_cast<int>(want.size()));
  ASSERT_EQ(got.width, static_cast<int>(want[0].size()));
  for (int y = 0; y < got.height; ++y) {
    for (int x = 0; x < got.width; ++x) {
      const char c = want[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      // Whole packed values are compared, alpha included, so a pixel of the right colour that is
      // not opaque fails as well.
      const std::uint32_t expected = c == '.' ? bg : test_art::pixel_of(c);
      EXPECT_EQ(got.at(x, y), expected) << "pixel " << x << "," << y << " is " << describe(got.at(x, y));
    }
  }
}

enum class Backend { offscreen, window };

// Every test runs on the software renderer the headless game uses and, where a display
// exists, on a window's own renderer: both must give the same pixels.
class SdlCanvasTest : public ::testing::TestWithParam<Backend> {
 protected:
  // Runs once for both back ends together. Where no window can be opened the pointer stays null,
  // and only the window cases are skipped.
  static void SetUpTestSuite() {
    [[maybe_unused]] const test_art::DriverAllocations driver;
    window = engine::SdlWindow::open(64, 64);
  }
  static void TearDownTestSuite() {
    [[maybe_unused]] const test_art::DriverAllocations driver;
    // `driver` is declared before this reset, so its scope still covers the closing of the window.
    window.reset();
  }

  void SetUp() override {
    if (GetParam() == Backend::offscreen) {
      own = engine::SdlCanvas::offscreen(16, 16);
      canvas = own.get();
      return;
    }
    // A skip in SetUp() keeps the test body from running, so the null `canvas` is never used.
    if (!window) GTEST_SKIP() << "no display";
    driver.emplace();
    canvas = &window->canvas();
    // The window's canvas outlives each test's sprites.
    canvas->forget_textures();
    // Needed because tests end with their own settings in place: the offset test leaves (100, 50),
    // which would push the next test's draws out of the frame.
    canvas->set_offset(0, 0);
    canvas->set_fog(false);
    canvas->set_blend(engine::Blend::normal);
  }

  // The default clear colour matches the kOpaqueBlack that tests hand to expect_frame(); a test
  // that clears to something else must compare with that colour.
  void fresh(int w, int h, Color clear = engine::kBlack) { canvas->begin_frame(w, h, clear); }

  static inline std::unique_ptr<engine::SdlWindow> window;
  // Members are destroyed in reverse order, so the sprites below go before this scope ends. It
  // stays empty for the offscreen back end.
  std::optional<test_art::DriverAllocations> driver;  // while drawing through the window
  std::unique_ptr<engine::SdlCanvas> own;
  // Borrowed, never owned: it points into `own` or into the suite's window.
  engine::SdlCanvas* canvas = nullptr;
  // Four colours in a 2 x 2 square.
  engine::Sprite quad = test_art::sprite("s_quad", {{"RG", "B#"}});
  engine::Sprite white = test_art::sprite("s_white", {{"##", "##"}});
};

TEST_P(SdlCanvasTest, AScaledSpriteCoversExactlyItsPixels) {
  fresh(12, 12);
  // Two pixels times a scale of 4 make 8, so columns 2 to 9 and rows 3 to 10 are covered. The
  // background left on all four sides shows up an error of one pixel in either direction.
  canvas->draw_sprite(quad, 0, 2, 3, 4, 4);
  expect_frame(canvas->read_pixels(),
               {
                   "............",
                   "............",
                   "............",
                   "..RRRRGGGG..",
                   "..RRRRGGGG..",
                   "..RRRRGGGG..",
                   "..RRRRGGGG..",
                   "..BBBB####..",
                   "..BBBB####..",
                   "..BBBB####..",
                   "..BBBB####..",
                   "............",
               },
               kOpaqueBlack);
}

TEST_P(SdlCanvasTest, TheOriginSitsOnThePosition) {
  const engine::Sprite centred = test_art::sprite("s_centred", {{"RG", "B#"}}, 1, 1);
  fresh(8, 8);
  // The origin is scaled with the sprite: 1 x 2 = 2 pixels, so the top left corner lands at 4 - 2
  // = 2 on both axes.
  canvas->draw_sprite(centred, 0, 4, 4, 2, 2);
  expect_frame(canvas->read_pixels(),
               {
                   "........",
                   "........",
                   "..RRGG..",
                   "..RRGG..",
                   "..BB##..",
                   "..BB##..",
                   "........",
                   "........",
               },
               kOpaqueBlack);
}

TEST_P(SdlCanvasTest, WorldDrawsAreShiftedByTheOffset) {
  fresh(8, 4);
  canvas->set_offset(100, 50);
  // On screen this is 102 - 100 = 2 across and 51 - 50 = 1 down.
  canvas->draw_sprite(quad, 0, 102, 51);
  expect_frame(canvas->read_pixels(), {"........", "..RG....", "..B#....", "........"}, kOpaqueBlack);
}

TEST_P(SdlCanvasTest, NegativeScaleMirrorsAboutTheOrigin) {
  fresh(8, 4);
  // With its origin at the left edge, the mirrored sprite lies left of x = 4, in columns 0 to 3.
  // Red, the column next to the origin, stays next to it in columns 2 and 3.
  canvas->draw_sprite(quad, 0, 4, 0, -2, 2);
  expect_frame(canvas->read_pixels(), {"GGRR....", "GGRR....", "##BB....", "##BB...."}, kOpaqueBlack);
  fresh(4, 8);
  canvas->draw_sprite(quad, 0, 0, 4, 2, -2);
  expect_frame(canvas->read_pixels(), {"BB##", "BB##", "RRGG", "RRGG", "....", "....", "....", "...."},
               kOpaqueBlack);
}

TEST_P(SdlCanvasTest, AnglesTurnCounterClockwiseAboutTheOrigin) {
  // A red-green bar pointing right from its origin points up after a quarter turn.
  const engine::Sprite bar = test_art::sprite("s_bar", {{"RG"}});
  fresh(12, 12);
  // Turned, the sprite's right points up and its down points right. The 4 x 2 bar therefore stands
  // in rows 4 to 7 and columns 4 and 5, with red nearest the origin.
  canvas->draw_sprite(bar, 0, 4, 8, 2, 2, 90);
  expect_frame(canvas->read_pixels(),
               {
                   "............",
                   "............",
                   "............",
                   "............",
                   "....GG......",
                   "....GG......",
                   "....RR......",
                   "....RR......",
                   "............",
                   "............",
                   "............",
                   "............",
               },
               kOpaqueBlack);
}

TEST_P(SdlCanvasTest, ASpriteTurnedIntoTheFrameIsDrawn) {
  // Unturned it would lie wholly right of and below the frame.
  const engine::Sprite bar = test_art::sprite("s_bar", {{"RG"}});
  fresh(4, 4);
  // The half turn moves the bar to columns 1 to 4 and rows 3 and 4, of which the frame shows row
  // 3, columns 1 to 3. Rejecting sprites by their unturned rectangle would lose it.
  canvas->draw_sprite(bar, 0, 5, 5, 2, 2, 180);
  expect_frame(canvas->read_pixels(), {"....", "....", "....", ".GGR"}, kOpaqueBlack);
}

TEST_P(SdlCanvasTest, TintMultipliesTheColours) {
  fresh(2, 2);
  canvas->draw_sprite(white, 0, 0, 0, 1, 1, 0, Color::rgb(255, 0, 0));
  expect_frame(canvas->read_pixels(), {"RR", "RR"}, kOpaqueBlack);
  fresh(2, 2);
  // Three different values show that each channel is multiplied by its own part of the tint; white
  // times the tint is the tint itself.
  canvas->draw_sprite(white, 0, 0, 0, 1, 1, 0, Color::rgb(200, 100, 50));
  EXPECT_EQ(canvas->read_pixels().at(1, 1), Image::pack(200, 100, 50, 255));
}

TEST_P(SdlCanvasTest, AlphaBlendsOverWhatIsThere) {
  fresh(2, 2);
  canvas->draw_sprite(white, 0, 0, 0, 1, 1, 0, engine::kWhite, 0.5);
  const std::uint32_t p = canvas->read_pixels().at(0, 0);
  // Half of 255 is 127.5, and the tolerance admits rounding either way.
  EXPECT_NEAR(channel(p, 0), 128, 1);
  EXPECT_NEAR(channel(p, 1), 128, 1);
  EXPECT_EQ(channel(p, 3), 255);
  fresh(2, 2);
  canvas->draw_sprite(white, 0, 0, 0, 1, 1, 0, engine::kWhite, 0);
  EXPECT_EQ(canvas->read_pixels().at(0, 0), kOpaqueBlack);
}

TEST_P(SdlCanvasTest, FogDrawsASilhouette) {
  const engine::Sprite ghost = test_art::sprite("s_ghost", {{"R.", "h#"}});
  // The clear is white because a black silhouette would not show on the usual black.
  fresh(2, 2, engine::kWhite);
  canvas->set_fog(true);
  canvas->draw_sprite(ghost, 0, 0, 0);
  canvas->set_fog(false);
  const Image img = canvas->read_pixels();
  EXPECT_EQ(img.at(0, 0), kOpaqueBlack);
  EXPECT_EQ(img.at(1, 0), kOpaqueWhite);          // transparent stays transparent
  EXPECT_NEAR(channel(img.at(0, 1), 0), 127, 1);  // half alpha: half black
  EXPECT_EQ(img.at(1, 1), kOpaqueBlack);
}

TEST_P(SdlCanvasTest, AdditiveBlendAddsLight) {
  const engine::Sprite red = test_art::sprite("s_red", {{"R"}});
  fresh(1, 1, Color::rgb(0, 255, 0));
  // Green plus red gives yellow; with normal blending the opaque red would simply replace the
  // green.
  canvas->set_blend(engine::Blend::additive);
  canvas->draw_sprite(red, 0, 0, 0);
  canvas->set_blend(engine::Blend::normal);
  EXPECT_EQ(canvas->read_pixels().at(0, 0), Image::pack(255, 255, 0, 255));
}

TEST_P(SdlCanvasTest, TilePartsComeFromTheSheet) {
  const engine::Sprite sheet = test_art::sprite("tiles_test", {{"RRGG", "RRGG", "BB##", "BB##"}});
  fresh(8, 6);
  // The part starts at (2, 0) in the sheet, the green quarter, and its 2 x 2 pixels become 4 x 4.
  // The next draw leaves the scale at its default and keeps the blue quarter at 2 x 2.
  canvas->draw_sprite_part(sheet, 2, 0, 2, 2, 1, 1, 2, 2);
  canvas->draw_sprite_part(sheet, 0, 2, 2, 2, 5, 1);
  expect_frame(canvas->read_pixels(),
               {
                   "........",
                   ".GGGGBB.",
                   ".GGGGBB.",
                   ".GGGG...",
                   ".GGGG...",
                   "........",
               },
               kOpaqueBlack);
}

TEST_P(SdlCanvasTest, StretchedSpritesFillTheirRectangle) {
  fresh(6, 4);
  // The last two numbers are a size in pixels, not a scale: a scale of 4 would make this sprite 8
  // x 8.
  canvas->draw_sprite_stretched(quad, 0, 1, 0, 4, 4);
  expect_frame(canvas->read_pixels(), {".RRGG.", ".RRGG.", ".BB##.", ".BB##."}, kOpaqueBlack);
}

TEST_P(SdlCanvasTest, FillRectCoversItsHalfOpenArea) {
  fresh(8, 6);
  // The corners are given in reverse on purpose: they must be put in order first. Columns 2 to 5
  // and rows 1 to 3 are filled, while column 6 and row 4 stay out.
  canvas->fill_rect(6, 4, 2, 1, engine::kRed);
  canvas->set_offset(-1, 0);
  // From -1 to 0 is one pixel wide, and the offset of -1 moves it to column 0.
  canvas->fill_rect(-1, 0, 0, 1, Color::rgb(0, 0, 255));
  expect_frame(canvas->read_pixels(),
               {
                   "B.......",
                   "..RRRR..",
                   "..RRRR..",
                   "..RRRR..",
                   "........",
                   "........",
               },
               kOpaqueBlack);
}

TEST_P(SdlCanvasTest, LinesHaveTheirWidth) {
  fresh(8, 8);
  canvas->draw_line(3, 0, 3, 8, 1, engine::kRed);
  // A width of 2 is centred on y = 6, giving rows 5 and 6. It is drawn second, so it covers the
  // red line where they cross.
  canvas->draw_line(0, 6, 8, 6, 2, Color::rgb(0, 255, 0));
  expect_frame(canvas->read_pixels(),
               {
                   "...R....",
                   "...R....",
                   "...R....",
                   "...R....",
                   "...R....",
                   "GGGGGGGG",
                   "GGGGGGGG",
                   "...R....",
               },
               kOpaqueBlack);
  // A slanting line lights the pixels along its way.
  fresh(8, 8);
  canvas->draw_line(0, 0, 8, 8, 2, engine::kWhite);
  const Image img = canvas->read_pixels();
  // The two end pixels, 0 and 7, are left out of the check.
  for (int i = 1; i < 7; ++i) EXPECT_EQ(img.at(i, i), kOpaqueWhite) << i;
  EXPECT_EQ(img.at(7, 0), kOpaqueBlack);
}

TEST_P(SdlCanvasTest, TextIsDrawnGlyphByGlyph) {
  const engine::Sprite glyphs = test_art::sprite("font_test", {{".#.", ".#."}, {"###", "#.#"}});
  const engine::Font font = engine::Font::from_map(glyphs, "IU");
  engine::TextStyle style;
  // The style holds a pointer, so the font must live until the text is drawn.
  style.font = &font;
  style.color = engine::kRed;
  fresh(8, 3);
  canvas->draw_text(1, 1, "IU", style);
  expect_frame(canvas->read_pixels(), {"........", ".R.RRR..", ".R.R.R.."}, kOpaqueBlack);
}

TEST_P(SdlCanvasTest, BeginFrameResizesAndClears) {
  fresh(20, 10, Color::rgb(0, 0, 255));
  const Image img = canvas->read_pixels();
  EXPECT_EQ(img.width, 20);
  EXPECT_EQ(img.height, 10);
  // The last pixel of the frame shows that the clear reaches the far corner of the new size.
  EXPECT_EQ(img.at(19, 9), kOpaqueBlue);
  EXPECT_EQ(canvas->width(), 20);
  // Textures made for the old size still draw.
  canvas->draw_sprite(quad, 0, 0, 0);
  fresh(5, 5, engine::kBlack);
  canvas->draw_sprite(quad, 0, 0, 0);
  EXPECT_EQ(canvas->read_pixels().at(0, 0), kOpaqueRed);
  EXPECT_EQ(canvas->read_pixels().at(1, 0), kOpaqueGreen);
}

TEST_P(SdlCanvasTest, EveryFrameIsPackedOnceIntoOneSharedTexture) {
  const engine::Sprite two = test_art::sprite("s_two", {{"R"}, {"G"}});
  fresh(2, 1);
  canvas->draw_sprite(quad, 0, 0, 0, 4, 4);
  canvas->draw_sprite(two, 0, 0, 0);
  canvas->draw_sprite(two, 1, 1, 0);
  canvas->draw_sprite(two, 3, 1, 0);  // frame numbers wrap round
  // Four draws, but three distinct images: one of `quad` and two of `two`. Frame 3 of two frames
  // wraps to 1, which is already packed.
  EXPECT_EQ(canvas->cached_images(), 3u);
  EXPECT_EQ(canvas->cached_textures(), 1u);
  EXPECT_EQ(canvas->read_pixels().at(1, 0), kOpaqueGreen);
  canvas->forget_textures();
  EXPECT_EQ(canvas->cached_images(), 0u);
  EXPECT_EQ(canvas->cached_textures(), 0u);
}

TEST_P(SdlCanvasTest, AFrameSurvivesThePngRoundTrip) {
  fresh(12, 9, Color::rgb(10, 20, 30));
  canvas->draw_sprite(quad, 0, 1, 1, 3, 3);
  // Blending at half strength puts mixed values into the picture besides the plain sprite colours,
  // and the round trip must return each of them exactly.
  canvas->fill_rect(8, 0, 12, 9, Color::rgb(200, 150, 100), 0.5);
  const Image frame = canvas->read_pixels();
  // One folder per back end and process: both back ends, and other checkouts, run this at once.
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) /
      ("zh_canvas_png_" + std::to_string(static_cast<int>(GetParam())) + "_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "frame.png";
  std::string error;
  ASSERT_TRUE(engine::save_png(frame, file, &error)) << error;
  const auto back = engine::load_png(file, &error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(back->width, frame.width);
  EXPECT_EQ(back->height, frame.height);
  EXPECT_EQ(back->pixels, frame.pixels);
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Backends, SdlCanvasTest, ::testing::Values(Backend::offscreen, Backend::window),
                         [](const ::testing::TestParamInfo<Backend>& param) {
                           // The name ends the test's full name, as in
                           // "Backends/SdlCanvasTest.TintMultipliesTheColours/window", so one back
                           // end can be picked with a filter.
                           return param.param == Backend::offscreen ? "offscreen" : "window";
                         });

}  // namespace
