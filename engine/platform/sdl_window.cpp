/*
 * Turns SDL's event queue into one input state per frame, owns the window with its renderer and
 * canvas, and paces the frames. SdlWindow::poll clears the one-frame flags, then feeds the queued
 * events through SdlEventInput::handle, which merges mouse and touch into a single pointer. The
 * window size tracked by those same events scales finger positions and tells present how far to
 * stretch the canvas. wait_for_next_frame holds the loop to the chosen rate and reports each
 * frame's real length to the meter.
 */
#include "engine/platform/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// Share of each new frame in the measured rate: about the last twenty frames count.
constexpr double kMeterSmoothing = 0.05;
// Sleeping is only this exact; the last stretch before a frame is due is waited out
// by yielding.
constexpr double kSleepSlackSeconds = 0.002;
// A frame this many frame lengths late starts the schedule afresh instead of hurrying.
constexpr double kMaxFramesBehind = 2;

// The result indexes the key arrays of the frame state. A key without a case here gives nullopt,
// and SdlEventInput::key then drops it.
std::optional<Key> key_of(std::int32_t sym) {
  switch (sym) {
    case SDLK_SPACE:
      return Key::space;
    case SDLK_F6:
      return Key::f6;
    case SDLK_s:
      return Key::s;
    case SDLK_r:
      return Key::r;
    case SDLK_d:
      return Key::d;
    case SDLK_ESCAPE:
      return Key::escape;
    default:
      return std::nullopt;
  }
}

// Reads SDL's last error, so call it straight after the failing call, before another SDL call can
// replace the message.
void set_error(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + SDL_GetError();
}

}  // namespace

// --- SdlEventInput ------------------------------------------------------------------------

void SdlEventInput::start_frame() {
  // Only the press and release flags are cleared; what is held and where the pointer stands carry
  // over between frames.
  frame_.pointer_pressed = false;
  frame_.pointer_released = false;
  frame_.key_pressed.fill(false);
  frame_.key_released.fill(false);
  resized_ = false;
}

void SdlEventInput::set_window_size(int w, int h) {
  window_w_ = std::max(w, 1);
  window_h_ = std::max(h, 1);
}

void SdlEventInput::pointer_down(double x, double y) {
  frame_.pointer_x = x;
  frame_.pointer_y = y;
  // A second device going down while the pointer is held moves it but makes no new press. A press
  // and release within one poll leave both flags set and the pointer not held.
  if (!frame_.pointer_held) frame_.pointer_pressed = true;
  frame_.pointer_held = true;
}

void SdlEventInput::pointer_up(double x, double y) {
  frame_.pointer_x = x;
  frame_.pointer_y = y;
  if (frame_.pointer_held) frame_.pointer_released = true;
  frame_.pointer_held = false;
}

void SdlEventInput::key(std::int32_t sym, bool down, bool repeat) {
  const std::optional<Key> k = key_of(sym);
  // Presses and releases come from changes in the held state, so a key-up arriving after focus
  // loss already ended the key gives no second release.
  if (!k || repeat) return;
  const auto i = static_cast<std::size_t>(*k);
  if (down && !frame_.key_held[i]) frame_.key_pressed[i] = true;
  if (!down && frame_.key_held[i]) frame_.key_released[i] = true;
  frame_.key_held[i] = down;
}

void SdlEventInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
      // A window that loses the focus hears no more of the touch or the keys held in it:
      // they end here, so nothing stays held.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Forgetting the button and the finger makes their later up events do nothing. The pointer
        // is released where it last was.
        mouse_down_ = false;
        finger_.reset();
        pointer_up(frame_.pointer_x, frame_.pointer_y);
        for (std::size_t i = 0; i < frame_.key_held.size(); ++i) {
          if (frame_.key_held[i]) frame_.key_released[i] = true;
          frame_.key_held[i] = false;
        }
      }
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
          (e.window.data1 != window_w_ || e.window.data2 != window_h_)) {
        set_window_size(e.window.data1, e.window.data2);
        resized_ = true;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      key(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0);
      break;
    // Touches come as finger events; the mouse events SDL makes up from them are ignored.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        mouse_down_ = true;
        pointer_down(e.button.x, e.button.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouse_down_) {
        mouse_down_ = false;
        // With both a button and a finger down, the pointer is released only when the last of them
        // lifts.
        if (!finger_) pointer_up(e.button.x, e.button.y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && !finger_) {
        frame_.pointer_x = e.motion.x;
        frame_.pointer_y = e.motion.y;
      }
      break;
    case SDL_FINGERDOWN:
      // The first finger owns the pointer until it lifts; others are ignored meanwhile.
      if (!finger_) {
        finger_ = e.tfinger.fingerId;
        // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide becomes
        // 400.
        pointer_down(e.tfinger.x * window_w_, e.tfinger.y * window_h_);
      }
      break;
    case SDL_FINGERMOTION:
      if (finger_ && *finger_ == e.tfinger.fingerId) {
        frame_.pointer_x = e.tfinger.x * window_w_;
        frame_.pointer_y = e.tfinger.y * window_h_;
      }
      break;
    case SDL_FINGERUP:
      if (finger_ && *finger_ == e.tfinger.fingerId) {
        finger_.reset();
        if (!mouse_down_) pointer_up(e.tfinger.x * window_w_, e.tfinger.y * window_h_);
      }
      break;
    default:
      break;
  }
}

// --- FrameRateMeter -----------------------------------------------------------------------

void FrameRateMeter::add_frame(double seconds) {
  // Written this way round so that NaN is refused as well as zero and negative times.
  if (!(seconds > 0)) return;
  // A moving average: from 0.020 s, one frame of 0.040 s moves it to 0.021 s.
  seconds_per_frame_ += (seconds - seconds_per_frame_) * kMeterSmoothing;
}

// --- SdlWindow ----------------------------------------------------------------------------

std::unique_ptr<SdlWindow> SdlWindow::open(int width, int height, std::string* error) {
  // An early return destroys the half-built window, and the destructor undoes just the steps that
  // succeeded.
  std::unique_ptr<SdlWindow> w(new SdlWindow);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    set_error(error, "no display");
    return nullptr;
  }
  w->video_started_ = true;
  width = std::max(width, 1);
  height = std::max(height, 1);
  w->window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE);
  if (!w->window_) {
    set_error(error, "cannot open a window");
    return nullptr;
  }
  // SDL reads this hint when a texture is created, so it must be set before the canvas makes its
  // own.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    set_error(error, "cannot make a renderer");
    return nullptr;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
    w->accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    w->renderer_name_ = info.name ? info.name : "";
  }
  int ww = width;
  int wh = height;
  // The window system may grant another size than the one asked for, so the canvas and the events
  // start from the real one.
  SDL_GetWindowSize(w->window_, &ww, &wh);
  w->events_.set_window_size(ww, wh);
  try {
    w->canvas_ = SdlCanvas::on_renderer(w->renderer_, ww, wh);
  } catch (const std::runtime_error& ex) {
    if (error) *error = ex.what();
    return nullptr;
  }
  w->last_frame_ = SDL_GetPerformanceCounter();
  return w;
}

SdlWindow::~SdlWindow() {
  // The canvas draws with the renderer, which must outlive it, so teardown runs in reverse order
  // of creation.
  canvas_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string SdlWindow::video_driver() const {
  const char* name = SDL_GetCurrentVideoDriver();
  return name ? name : "";
}

const FrameInput& SdlWindow::poll() {
  events_.start_frame();
  SDL_Event e;
  while (SDL_PollEvent(&e)) events_.handle(e);
  return events_.frame();
}

void SdlWindow::present() {
  canvas_->present(renderer_, events_.window_width(), events_.window_height());
}

void SdlWindow::set_frame_rate(int fps) {
  fps = std::max(fps, 1);
  if (fps == fps_) return;
  fps_ = fps;
  // Zero means no schedule yet: the next wait counts one period from its own start.
  next_due_ = 0;
}

void SdlWindow::wait_for_next_frame() {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto period = static_cast<std::uint64_t>(freq / fps_);
  std::uint64_t now = SDL_GetPerformanceCounter();
  // Counting from the previous due time, not from now, keeps small oversleeps from adding up.
  next_due_ = next_due_ == 0 ? now + period : next_due_ + period;
  // With a 10 ms period and a frame due at 100, arriving at 115 keeps the schedule and the next is
  // due at 110; arriving at 125 moves the due time to 125, and the wait ends at once.
  if (now > next_due_ + static_cast<std::uint64_t>(period * kMaxFramesBehind)) next_due_ = now;
  while (now < next_due_) {
    const double left = static_cast<double>(next_due_ - now) / freq;
    if (left > kSleepSlackSeconds) {
      // With 10 ms left this sleeps 8 ms, then the loop measures again, since a delay can overrun.
      SDL_Delay(static_cast<std::uint32_t>((left - kSleepSlackSeconds) * 1000));
    } else {
      SDL_Delay(0);
    }
    now = SDL_GetPerformanceCounter();
  }
  meter_.add_frame(static_cast<double>(now - last_frame_) / freq);
  last_frame_ = now;
}

}  // namespace engine
