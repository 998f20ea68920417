/*
 * Checks how SDL events become per-frame input, how the frame rate is measured, and how a real
 * window draws and presents. The input tests build SDL_Event values by hand and pass them to an
 * SdlEventInput, one frame at a time, so they need no display. The window tests open an SdlWindow
 * and skip themselves if that fails. The last of them compares frames drawn straight into the
 * window with the same frames drawn through a texture.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/sdl_window.h"
#include "tests/engine/text_sprites.h"

namespace {

using engine::Key;
using engine::SdlEventInput;

// SDL_Event is a union, so `type` must agree with the member filled in; this holds for each of the
// builders here.
SDL_Event key_event(SDL_Keycode sym, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// `which` names the mouse. SDL uses the special id SDL_TOUCH_MOUSEID for mouse events it makes up
// from touches.
SDL_Event mouse_button(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouse_motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL reports finger positions as fractions of the window, from 0 to 1, not as pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// For a size change SDL puts the new width in data1 and the height in data2; the other events sent
// here leave both at 0.
SDL_Event window_event(SDL_WindowEventID what, int w = 0, int h = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(what);
  e.window.data1 = w;
  e.window.data2 = h;
  return e;
}

class EventInput : public ::testing::Test {
 protected:
  // Finger fractions can become pixels only once the window's size is known.
  void SetUp() override { in.set_window_size(540, 960); }
  // Starts a frame and feeds it the events.
  const engine::FrameInput& frame(std::initializer_list<SDL_Event> events) {
    // Starting the frame drops the press and release edges of the one before, while held keys and
    // the pointer's position carry over.
    in.start_frame();
    for (const SDL_Event& e : events) in.handle(e);
    // The result is a reference to the input's current frame, not a snapshot, so check it before
    // calling frame() again.
    return in.frame();
  }

  SdlEventInput in;
};

TEST_F(EventInput, KeysHavePressAndReleaseEdgesAndAHeldState) {
  const struct {
    SDL_Keycode sym;
    Key key;
  } keys[] = {{SDLK_SPACE, Key::space}, {SDLK_F6, Key::f6}, {SDLK_s, Key::s},
              {SDLK_r, Key::r},         {SDLK_d, Key::d},   {SDLK_ESCAPE, Key::escape}};
  for (const auto& k : keys) {
    const auto& down = frame({key_event(k.sym, true)});
    EXPECT_TRUE(down.pressed(k.key));
    EXPECT_TRUE(down.held(k.key));
    EXPECT_FALSE(down.released(k.key));
    // A repeat arrives as another key-down event; only its repeat flag tells it from a new press.
    const auto& still = frame({key_event(k.sym, true, true)});  // the key repeats
    EXPECT_FALSE(still.pressed(k.key));
    EXPECT_TRUE(still.held(k.key));
    const auto& up = frame({key_event(k.sym, false)});
    EXPECT_TRUE(up.released(k.key));
    EXPECT_FALSE(up.held(k.key));
    // A frame without events ends the release edge, which also leaves the input clean for the next
    // key in the table.
    EXPECT_FALSE(frame({}).released(k.key));
  }
}

TEST_F(EventInput, AQuickTapPressesAndReleasesInOneFrame) {
  // The key is up before and after this frame, so comparing held states would miss the tap. The
  // edges have to be gathered from the events themselves.
  const auto& f = frame({key_event(SDLK_SPACE, true), key_event(SDLK_SPACE, false)});
  EXPECT_TRUE(f.pressed(Key::space));
  EXPECT_TRUE(f.released(Key::space));
  EXPECT_FALSE(f.held(Key::space));
}

TEST_F(EventInput, OtherKeysAreIgnored) {
  const auto& f = frame({key_event(SDLK_a, true), key_event(SDLK_RETURN, true)});
  for (std::size_t i = 0; i < f.key_pressed.size(); ++i) EXPECT_FALSE(f.key_pressed[i]);
}

TEST_F(EventInput, TheLeftMouseButtonIsThePointer) {
  const auto& down = frame({mouse_button(true, 100, 200)});
  EXPECT_TRUE(down.pointer_pressed);
  EXPECT_TRUE(down.pointer_held);
  EXPECT_DOUBLE_EQ(down.pointer_x, 100);
  EXPECT_DOUBLE_EQ(down.pointer_y, 200);
  // No button event comes in this frame: the held state lasts from the press until a release.
  const auto& moved = frame({mouse_motion(120, 210)});
  EXPECT_FALSE(moved.pointer_pressed);
  EXPECT_TRUE(moved.pointer_held);
  EXPECT_DOUBLE_EQ(moved.pointer_x, 120);
  const auto& up = frame({mouse_button(false, 130, 220)});
  EXPECT_TRUE(up.pointer_released);
  EXPECT_FALSE(up.pointer_held);
  // The release carries its own position, and the pointer takes it even without a motion event.
  EXPECT_DOUBLE_EQ(up.pointer_y, 220);
}

TEST_F(EventInput, OtherButtonsAndMadeUpMouseEventsAreIgnored) {
  EXPECT_FALSE(frame({mouse_button(true, 1, 1, SDL_BUTTON_RIGHT)}).pointer_pressed);
  // A touch arrives as finger events too, so counting the made-up mouse event would handle it
  // twice.
  EXPECT_FALSE(frame({mouse_button(true, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}).pointer_pressed);
}

TEST_F(EventInput, TheFirstTouchIsThePointerInWindowPixels) {
  // 0.5 x 540 = 270 and 0.25 x 960 = 240. These fractions are exact in binary, which is why the
  // results can be compared exactly.
  const auto& down = frame({finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)});
  EXPECT_TRUE(down.pointer_pressed);
  EXPECT_DOUBLE_EQ(down.pointer_x, 270);
  EXPECT_DOUBLE_EQ(down.pointer_y, 240);
  // A second finger neither moves nor releases the pointer.
  const auto& second = frame({finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), finger(SDL_FINGERUP, 8, 0.9f, 0.9f)});
  EXPECT_FALSE(second.pointer_pressed);
  EXPECT_FALSE(second.pointer_released);
  EXPECT_DOUBLE_EQ(second.pointer_x, 270);
  // Finger 7 still leads after finger 8 has come and gone: 0.25 x 540 = 135 and 0.5 x 960 = 480.
  const auto& moved = frame({finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f)});
  EXPECT_DOUBLE_EQ(moved.pointer_x, 135);
  EXPECT_DOUBLE_EQ(moved.pointer_y, 480);
  const auto& up = frame({finger(SDL_FINGERUP, 7, 0.25f, 0.5f)});
  EXPECT_TRUE(up.pointer_released);
  EXPECT_FALSE(up.pointer_held);
}

TEST_F(EventInput, LosingTheFocusEndsTheTouchAndTheKeysHeld) {
  // The pointer may be held by the mouse or by a finger, and losing the focus must let go of
  // either.
  for (const SDL_Event& down : {mouse_button(true, 100, 200), finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)}) {
    SdlEventInput fresh;
    in = fresh;
    // Replacing `in` also discarded the size given in SetUp(), and the finger case needs it.
    in.set_window_size(540, 960);
    frame({down, key_event(SDLK_SPACE, true)});
    const auto& lost = frame({window_event(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_TRUE(lost.pointer_released);
    EXPECT_FALSE(lost.pointer_held);
    EXPECT_TRUE(lost.released(engine::Key::space));
    EXPECT_FALSE(lost.held(engine::Key::space));
    // Nothing is left to release later, and the next touch presses afresh.
    EXPECT_FALSE(frame({mouse_button(false, 1, 1), finger(SDL_FINGERUP, 3, 0.5f, 0.5f)}).pointer_released);
    // If the lost press were still counted as held, this one might give no new edge.
    EXPECT_TRUE(frame({mouse_button(true, 5, 5)}).pointer_pressed);
  }
  // Without anything held, losing the focus releases nothing.
  SdlEventInput idle;
  in = idle;
  EXPECT_FALSE(frame({window_event(SDL_WINDOWEVENT_FOCUS_LOST)}).pointer_released);
}

TEST_F(EventInput, ClosingTheWindowAsksToQuit) {
  frame({});
  EXPECT_FALSE(in.quit_requested());
  frame({window_event(SDL_WINDOWEVENT_CLOSE)});
  EXPECT_TRUE(in.quit_requested());
  // A separate input, as the first has already been asked to quit and would pass whatever SDL_QUIT
  // did.
  SdlEventInput other;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  other.handle(quit);
  EXPECT_TRUE(other.quit_requested());
}

TEST_F(EventInput, AResizeGivesTheNewDisplaySizeForOneFrame) {
  // The sides of the 540 x 960 window are swapped, so mixing up width and height would show.
  frame({window_event(SDL_WINDOWEVENT_SIZE_CHANGED, 960, 540)});
  EXPECT_TRUE(in.resized());
  EXPECT_EQ(in.window_width(), 960);
  EXPECT_EQ(in.window_height(), 540);
  frame({});
  // Only the notice ends with the frame; the size itself stays.
  EXPECT_FALSE(in.resized());
  EXPECT_EQ(in.window_width(), 960);
}

TEST(FrameRate, TheMeasureSettlesOnTheRealRate) {
  engine::FrameRateMeter meter(60);
  EXPECT_DOUBLE_EQ(meter.fps(), 60);
  // The meter starts from the given 60 and nears the real rate gradually, so it gets many frames
  // to settle within 0.01.
  for (int i = 0; i < 400; ++i) meter.add_frame(1.0 / 30);
  EXPECT_NEAR(meter.fps(), 30, 0.01);
  // One stalled frame drags the measure down for a while, then it is forgotten.
  meter.add_frame(0.5);
  // Half a second for one frame is a rate of 2, enough to pull the measure from 30 to below 25.
  // The 120 normal frames after it bring it back to within 0.5.
  EXPECT_LT(meter.fps(), 25);
  for (int i = 0; i < 120; ++i) meter.add_frame(1.0 / 30);
  EXPECT_NEAR(meter.fps(), 30, 0.5);
}

// Needs a display; skipped where there is none (the headless game never opens a window).
TEST(SdlWindowTest, OpensDrawsAndPresents) {
  // Opening starts SDL's video; without a display that fails and the test is skipped.
  [[maybe_unused]] const test_art::DriverAllocations driver;
  std::string error;
  auto window = engine::SdlWindow::open(270, 480, &error);
  if (!window) GTEST_SKIP() << error;
  EXPECT_STREQ(SDL_GetWindowTitle(window->sdl_window()), "Zorbel Hop");
  EXPECT_EQ(window->width(), 270);
  EXPECT_EQ(window->height(), 480);
  window->poll();
  window->canvas().begin_frame(250, 444, engine::kRed);
  window->canvas().fill_rect(0, 0, 10, 10, engine::kWhite);
  // Pixel (20, 20) lies outside the 10 x 10 white square and shows the clear colour; (5, 5) lies
  // inside. Both are read before present().
  EXPECT_EQ(window->canvas().read_pixels().at(20, 20), engine::Image::pack(255, 0, 0, 255));
  EXPECT_EQ(window->canvas().read_pixels().at(5, 5), engine::Image::pack(255, 255, 255, 255));
  window->present();
  // At 1000 frames a second the wait below is about a millisecond at most, so the test stays
  // quick.
  window->set_frame_rate(1000);
  window->wait_for_next_frame();
  EXPECT_GT(window->measured_fps(), 0);
  EXPECT_FALSE(window->quit_requested());
}

// A window whose pixels are exactly the frame's is drawn into straight: every kind of draw
// lands on the same pixels as through the frame texture, and the frame can be read until
// the window shows it. A turned picture or a slanted line takes the frame on into the
// texture, with what it holds so far.
TEST(SdlWindowTest, AFrameOfTheWindowsOwnSizeGoesStraightIntoItWithTheSamePixels) {
  [[maybe_unused]] const test_art::DriverAllocations driver;
  std::string error;
  auto window = engine::SdlWindow::open(64, 48, &error);
  if (!window) GTEST_SKIP() << error;
  // Drawing straight into the window depends on the sizes being equal, so a window opened at
  // another size would make the checks below meaningless.
  ASSERT_EQ(window->width(), 64);
  ASSERT_EQ(window->height(), 48);
  window->poll();
  engine::SdlCanvas& canvas = window->canvas();
  const engine::Sprite quad = test_art::sprite("s_quad", {{"RG", "B#"}});
  const engine::Sprite ghost = test_art::sprite("s_ghost", {{"R.h", "h#B"}});
  // Draws without a turn or a slant, which may go straight into the window: scaled, translucent,
  // mirrored, stretched, fogged and additive. Fog and blend are put back, so each call with the
  // same size must give the same picture.
  auto upright = [&](int w, int h) {
    canvas.begin_frame(w, h, engine::Color::rgb(30, 60, 90));
    canvas.draw_sprite(quad, 0, 2, 2, 4, 4);
    canvas.draw_sprite(ghost, 0, 20, 3, 3, 3, 0, engine::kWhite, 0.6);
    canvas.draw_sprite(ghost, 0, 50, 40, -2, 3);
    canvas.draw_sprite_stretched(quad, 0, 5, 30, 7, 5);
    canvas.set_fog(true);
    canvas.draw_sprite(ghost, 0, 30, 30, 2, 2);
    canvas.set_fog(false);
    canvas.set_blend(engine::Blend::additive);
    canvas.draw_sprite(quad, 0, 44, 2, 5, 5, 0, engine::kWhite, 0.5);
    canvas.set_blend(engine::Blend::normal);
    canvas.fill_rect(10, 10, 50, 20, engine::Color::rgb(200, 100, 50), 0.3);
    canvas.draw_line(3, 45, 60, 45, 2, engine::kWhite, 0.8);
  };
  // The first two draws force the frame into the texture. The translucent bar then darkens rows 0
  // to 5, over part of the first sprite, so it comes out right only if the earlier draws were
  // carried along.
  auto turned = [&] {
    canvas.draw_sprite(ghost, 0, 40, 20, 5, 5, 30);
    canvas.draw_line(3, 45, 60, 25, 2, engine::kWhite, 0.8);
    canvas.fill_rect(0, 0, 64, 6, engine::kBlack, 0.5);
  };
  auto differing = [](const engine::Image& a, const engine::Image& b) {
    // Images of different sizes count as wholly different. The sum cannot be 0 here, since at
    // least one of them has pixels.
    if (a.pixels.size() != b.pixels.size()) return a.pixels.size() + b.pixels.size();
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
    return n;
  };

  // Keeping frames makes them go through the texture, which yields the two reference pictures for
  // the comparisons below.
  canvas.set_frames_kept(true);
  upright(64, 48);
  EXPECT_FALSE(canvas.drawing_direct());
  // Reading does not end the frame: turned() goes on drawing over the same picture.
  const engine::Image upright_kept = canvas.read_pixels();
  turned();
  const engine::Image turned_kept = canvas.read_pixels();
  window->present();
  EXPECT_TRUE(canvas.frame_kept());
  EXPECT_EQ(differing(canvas.read_pixels(), turned_kept), 0u);

  canvas.set_frames_kept(false);
  upright(64, 48);  // after the turned frame, still in the texture
  window->present();
  upright(64, 48);
  EXPECT_TRUE(canvas.drawing_direct());
  EXPECT_EQ(differing(canvas.read_pixels(), upright_kept), 0u);
  window->present();
  EXPECT_FALSE(canvas.frame_kept());
  // A frame drawn straight into the window is gone once shown, and reading it gives an empty image
  // instead of old pixels.
  EXPECT_TRUE(canvas.read_pixels().pixels.empty());

  upright(64, 48);
  turned();
  EXPECT_FALSE(canvas.drawing_direct());
  EXPECT_EQ(differing(canvas.read_pixels(), turned_kept), 0u);
  window->present();
  // Frames are not being kept now, yet this one can still be read after present() because it ended
  // in the texture.
  EXPECT_TRUE(canvas.frame_kept());
  // The frame after one that turned pictures starts in the texture; once a frame turned
  // none, the next goes straight again.
  upright(64, 48);
  EXPECT_FALSE(canvas.drawing_direct());
  EXPECT_EQ(differing(canvas.read_pixels(), upright_kept), 0u);
  window->present();
  upright(64, 48);
  EXPECT_TRUE(canvas.drawing_direct());
  window->present();

  // Any other size is stretched from the frame texture.
  upright(32, 24);
  // The frame before had no turned draw, so the size of 32 x 24 in a 64 x 48 window is what rules
  // out direct drawing here.
  EXPECT_FALSE(canvas.drawing_direct());
}

}  // namespace
