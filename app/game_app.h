#pragma once
// The game as a program: the room with its services, assets and audio, played in a window
// or headless from a script, with the harness's trace, dump and shots.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/options.h"
#include "app/trace.h"
#include "engine/audio/audio.h"
#include "engine/core/room.h"
#include "runner/game.h"
#include "services/desktop_services.h"

namespace chunks {
class ChunkLibrary;
}  // namespace chunks

namespace engine {
class Assets;
class DeferredAudio;
class RecordingCanvas;
class SdlCanvas;
class SdlWindow;
}  // namespace engine

namespace app {

// Plays through another back end and remembers what was asked in the current frame, for
// the trace.
class RecordingAudio final : public engine::Audio {
 public:
  explicit RecordingAudio(engine::Audio& inner) : inner_(inner) {}
  void play(const engine::Sound& s, int priority, bool loop) override {
    plays_.push_back({s.name, priority});
    inner_.play(s, priority, loop);
  }
  bool is_playing(const engine::Sound& s) const override { return inner_.is_playing(s); }
  void stop(const engine::Sound& s) override { inner_.stop(s); }
  void stop_all() override { inner_.stop_all(); }
  void set_master_gain(double gain) override { inner_.set_master_gain(gain); }
  double master_gain() const override { return inner_.master_gain(); }
  void advance(double seconds) override { inner_.advance(seconds); }
  std::vector<std::pair<std::string, int>> take() { return std::exchange(plays_, {}); }

 private:
  engine::Audio& inner_;
  std::vector<std::pair<std::string, int>> plays_;
};

class GameApp {
 public:
  // Builds everything before the first frame; nullptr with the reason in `error` (a bad
  // chain, an unreadable script, an output that cannot be written, a save folder that
  // cannot be made, no display for a window, a missing asset). `options.workdir` is set.
  static std::unique_ptr<GameApp> create(const Options& options, std::string& error);
  ~GameApp();

  // Plays until the frame count is reached or the game quits; the exit status: 0, or 1
  // when a trace, dump or shot could not be written.
  int run();

  engine::Room& room() { return *room_; }
  runner::Game& host() { return *host_; }

 private:
  GameApp() = default;
  // Start-up, in order (game_start.cpp).
  bool read_script(std::string& error);
  bool open_outputs(std::string& error);
  bool prepare_save_folder(std::string& error);
  bool open_window(std::string& error);
  void build_room();
  void choose_canvas();
  void connect_services();

  // The run loop (game_loop.cpp).
  engine::FrameInput scripted_input(long long frame);
  void save_shots(long long frame);
  // Whether a shot is due from `frame` to `reach` frames after it.
  bool shot_within(long long frame, long long reach) const;
  // Where the frames are drawn in pixels: the headless off-screen canvas, else the window's;
  // null when they are drawn nowhere.
  engine::SdlCanvas* pixel_canvas() const;
  // Saves the frame drawn last as a new PNG at `path`; false, with a message, when it cannot.
  bool save_screenshot(const std::filesystem::path& path);
  // False when the trace can no longer be written and the run stops.
  bool after_frame(long long frame);
  void draw_video_card(engine::Canvas& canvas);
  void run_headless();
  void run_window();
  // Closes the trace, writes the dump and, headless, prints the summary; the exit status.
  int finish();
  void report_failure(const std::string& what);

  Options options_;
  const engine::Assets* assets_ = nullptr;
  const chunks::ChunkLibrary* library_ = nullptr;
  Script script_;
  std::unique_ptr<services::DesktopServices> services_;
  std::unique_ptr<engine::Audio> device_audio_;
  engine::DeferredAudio* late_audio_ = nullptr;  // device_audio_ in a window, opened after the first frame
  std::unique_ptr<RecordingAudio> audio_;
  std::unique_ptr<runner::Game> host_;
  std::unique_ptr<engine::Room> room_;
  std::unique_ptr<engine::SdlCanvas> offscreen_;
  std::unique_ptr<engine::RecordingCanvas> null_canvas_;
  // A run that draws nowhere draws the frames that take a picture here.
  std::unique_ptr<engine::SdlCanvas> capture_surface_;
  bool capture_pending_ = false;
  // A screenshot asked for after a frame went straight into the window and was shown: it is
  // taken of the next frame drawn.
  std::optional<std::filesystem::path> screenshot_pending_;
  std::unique_ptr<engine::SdlWindow> window_;
  OutputFile trace_;
  OutputFile dump_;
  bool output_failed_ = false;
  long long frame_ = 0;
  // For the summary of a headless run.
  int runs_ = 0;
  int last_run_room_ = 0;
  double best_distance_ = 0;
  bool pointer_held_ = false;
  bool scripted_fps_ = false;  // the script set the measured frame rate
  double pointer_x_ = 0, pointer_y_ = 0;
  std::array<bool, static_cast<std::size_t>(engine::Key::count)> keys_held_{};
  // The frame's outside-world records, taken once after each frame.
  FrameRecord record_;
};

}  // namespace app
