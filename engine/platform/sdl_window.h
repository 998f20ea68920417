#pragma once
// The desktop window: a resizable SDL window with its renderer, turning SDL's events into
// one FrameInput per frame, showing the game's frame stretched over the window, and
// keeping the frame rate.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/platform/sdl_canvas.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

inline constexpr const char* kWindowTitle = "Zorbel Hop";

// Folds SDL events into the input of one frame. The pointer is the left mouse button or
// the first finger on a touch screen, in window pixels.
class SdlEventInput {
 public:
  // Forgets the previous frame's press and release edges; what is held stays held.
  void start_frame();
  void handle(const SDL_Event& e);

  const FrameInput& frame() const { return frame_; }
  // The window was closed (sticky).
  bool quit_requested() const { return quit_; }
  // The window changed size during this frame.
  bool resized() const { return resized_; }
  int window_width() const { return window_w_; }
  int window_height() const { return window_h_; }
  void set_window_size(int w, int h);

 private:
  void pointer_down(double x, double y);
  void pointer_up(double x, double y);
  void key(std::int32_t sym, bool down, bool repeat);

  FrameInput frame_;
  bool quit_ = false;
  bool resized_ = false;
  int window_w_ = 1;
  int window_h_ = 1;
  bool mouse_down_ = false;
  std::optional<std::int64_t> finger_;  // the touch that acts as the pointer
};

// A smoothed measure of the real frame rate.
class FrameRateMeter {
 public:
  explicit FrameRateMeter(double fps) : seconds_per_frame_(1 / fps) {}
  // The frame just ended took `seconds`.
  void add_frame(double seconds);
  double fps() const { return 1 / seconds_per_frame_; }

 private:
  double seconds_per_frame_;
};

class SdlWindow {
 public:
  // Opens a window of `width` x `height` pixels. Returns nullptr, saying why in `error`,
  // when there is no display or no renderer.
  static std::unique_ptr<SdlWindow> open(int width, int height, std::string* error = nullptr);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Takes every waiting event into this frame's input.
  const FrameInput& poll();
  const FrameInput& input() const { return events_.frame(); }
  bool quit_requested() const { return events_.quit_requested(); }
  bool resized() const { return events_.resized(); }
  // The display size the game sees: the window's size in pixels.
  int width() const { return events_.window_width(); }
  int height() const { return events_.window_height(); }

  // The game draws here; present shows it stretched over the window.
  SdlCanvas& canvas() { return *canvas_; }
  void present();

  // Frames are paced to this rate (frames per second, at least 1).
  void set_frame_rate(int fps);
  int frame_rate() const { return fps_; }
  // Sleeps until the next frame is due, then counts the frame into the measured rate.
  void wait_for_next_frame();
  double measured_fps() const { return meter_.fps(); }

  SDL_Window* sdl_window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Whether the renderer draws on a graphics device (SDL_RENDER_DRIVER=software asks for
  // SDL's software renderer), and SDL's name for it.
  bool accelerated() const { return accelerated_; }
  const std::string& renderer_name() const { return renderer_name_; }
  // SDL's name for the video driver in use; "offscreen" or "dummy" when no display exists
  // and the window cannot be seen.
  std::string video_driver() const;

 private:
  SdlWindow() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool accelerated_ = false;
  std::string renderer_name_;
  bool video_started_ = false;
  std::unique_ptr<SdlCanvas> canvas_;
  SdlEventInput events_;

  int fps_ = 60;
  FrameRateMeter meter_{60};
  std::uint64_t next_due_ = 0;    // performance-counter tick the next frame is due at
  std::uint64_t last_frame_ = 0;  // tick the last frame ended at
};

}  // namespace engine
