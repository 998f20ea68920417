// Start-up: everything the game needs is checked and built before the first frame, so a bad
// option, script, chain, output path or asset is refused before anything runs.
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <system_error>

#include "app/frame_capture.h"
#include "app/game_app.h"
#include "assets/game_assets.h"
#include "chunks/chunk.h"
#include "engine/audio/null_audio.h"
#include "engine/gfx/recording_canvas.h"
#include "engine/platform/deferred_audio.h"
#include "engine/platform/message_box.h"
#include "engine/platform/png.h"
#include "engine/platform/sdl_audio.h"
#include "engine/platform/sdl_canvas.h"
#include "engine/platform/sdl_window.h"
#include "engine/time/date.h"
#include "frontend/front_art.h"
#include "frontend/frontend.h"
#include "runner/asset_manifest.h"
#include "runner/room_layout.h"
#include "runner/streaming.h"

namespace app {

namespace {

// The effects generator's seed is the gameplay seed with these bits turned, so the two
// never run in step.
constexpr std::uint64_t kEffectsSeedBits = 0x5eedf00dULL;

// The chain given on the command line must be runnable: every name in the library, the
// first starting at 480, each starting where the one before ends.
std::string check_chain(const std::vector<std::string>& chain, const chunks::ChunkLibrary& library) {
  int expected = 480;
  for (const auto& name : chain) {
    auto parsed = runner::parse_chunk_name(name);
    if (!parsed) return "--chain: not a chunk name: " + name;
    if (!library.find(name)) return "--chain: no such chunk: " + name;
    if (parsed->start != expected)
      return "--chain: " + name + " starts at " + std::to_string(parsed->start) + ", not at " +
             std::to_string(expected);
    expected = parsed->end;
  }
  return "";
}

bool env_set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// Why a window cannot be seen here, or "" when it can. Without a display SDL falls back to a
// driver that draws nowhere, and the game would run unseen for ever; that driver is fine
// only when it was asked for.
std::string no_display_before_open() {
#if defined(__APPLE__) || defined(_WIN32)
  return "";
#else
  if (env_set("SDL_VIDEODRIVER") || env_set("DISPLAY") || env_set("WAYLAND_DISPLAY")) return "";
  return "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
#endif
}

std::string no_display_after_open(const engine::SdlWindow& window) {
  const std::string driver = window.video_driver();
  if (env_set("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy")) return "";
  return "no display found (SDL could only start its " + driver + " driver)";
}

std::string errno_text() {
  return std::generic_category().message(errno);
}

// A shot is written at its frame; its folder is checked now so a run never plays to the
// end only to lose the picture.
std::string check_shot(const Shot& shot, std::optional<long long> frames) {
  std::error_code ec;
  const std::filesystem::path folder = shot.file.has_parent_path() ? shot.file.parent_path() : ".";
  const std::string name = "--shot " + shot.file.string() + ": ";
  if (frames && shot.frame >= *frames)
    return name + "frame " + std::to_string(shot.frame) + " is not played (--frames " +
           std::to_string(*frames) + ")";
  if (std::filesystem::is_directory(shot.file, ec)) return name + "that is a folder";
  if (!std::filesystem::is_directory(folder, ec))
    return name + "no folder " + folder.string() + (ec ? " (" + ec.message() + ")" : "");
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return name + "cannot write into " + folder.string() + ": " + errno_text();
  return "";
}

std::string missing_assets(const engine::Assets& assets) {
  for (auto name : runner::required_sprites())
    if (!assets.sprite(name)) return "missing sprite: " + name;
  for (auto name : frontend::kSpriteNames)
    if (!assets.sprite(name)) return "missing sprite: " + std::string(name);
  for (auto name : runner::required_sounds())
    if (!assets.sound(name)) return "missing sound: " + name;
  return "";
}

}  // namespace

GameApp::~GameApp() {
  // Instances may reach the host and services as they go.
  room_.reset();
}

std::unique_ptr<GameApp> GameApp::create(const Options& options, std::string& error) {
  std::unique_ptr<GameApp> a(new GameApp());
  a->options_ = options;
  if (!a->read_script(error)) return nullptr;
  try {
    a->assets_ = &zh_assets::game_assets();
  } catch (const engine::AssetError& e) {
    error = std::string("bad asset: ") + e.what();
    return nullptr;
  }
  if (std::string missing = missing_assets(*a->assets_); !missing.empty()) {
    error = missing;
    return nullptr;
  }
  a->library_ = &chunks::game_library();
  if (std::string bad = check_chain(options.chain, *a->library_); !bad.empty()) {
    error = bad;
    return nullptr;
  }
  if (!options.headless) {
    if (std::string why = no_display_before_open(); !why.empty()) {
      error = why + ": the game needs a display, or --headless";
      return nullptr;
    }
  }
  if (!a->open_outputs(error) || !a->prepare_save_folder(error)) return nullptr;

  a->services_ = std::make_unique<services::DesktopServices>(
      services::make_desktop_services(*options.workdir, options.online, options.headless));
  a->services_->platform.set_display_size(options.display_w, options.display_h);
  if (!options.headless && !a->open_window(error)) return nullptr;
  if (!a->device_audio_) a->device_audio_ = std::make_unique<engine::NullAudio>();
  a->audio_ = std::make_unique<RecordingAudio>(*a->device_audio_);

  a->build_room();
  a->choose_canvas();
  a->connect_services();
  a->room_->start();
  return a;
}

bool GameApp::read_script(std::string& error) {
  if (!options_.input) return true;
  auto parsed = read_script_file(*options_.input);
  if (!parsed.ok()) {
    error = parsed.error;
    return false;
  }
  script_ = Script(std::move(parsed.events));
  return true;
}

bool GameApp::open_outputs(std::string& error) {
  for (const Shot& shot : options_.shots) {
    if (std::string why = check_shot(shot, options_.frames); !why.empty()) {
      error = why;
      return false;
    }
  }
  std::string why;
  if (options_.trace && !trace_.open(*options_.trace, why)) {
    error = "--trace: " + why;
    return false;
  }
  if (options_.dump && !dump_.open(*options_.dump, why)) {
    error = "--dump: " + why;
    return false;
  }
  return true;
}

bool GameApp::prepare_save_folder(std::string& error) {
  const std::filesystem::path& folder = *options_.workdir;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "the save folder " + folder.string() + " cannot be made: " + ec.message();
    return false;
  }
  if (!std::filesystem::is_directory(folder, ec)) {
    error = "the save folder " + folder.string() + " is not a folder";
    return false;
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    error = "the save folder " + folder.string() + " cannot be written: " + errno_text();
    return false;
  }
  return true;
}

bool GameApp::open_window(std::string& error) {
  std::string why;
  window_ = engine::SdlWindow::open(options_.display_w, options_.display_h, &why);
  if (!window_) {
    error = "no window could be opened (" + why + "); try --headless";
    return false;
  }
  if (std::string none = no_display_after_open(*window_); !none.empty()) {
    window_.reset();
    error = none + ": the game needs a display, or --headless";
    return false;
  }
  // The device opens once the first frame is shown (see run_window).
  auto late = std::make_unique<engine::DeferredAudio>(
      []() -> std::unique_ptr<engine::Audio> { return engine::SdlAudio::open(); },
      []() -> std::unique_ptr<engine::Audio> { return std::make_unique<engine::NullAudio>(); });
  late_audio_ = late.get();
  device_audio_ = std::move(late);
  return true;
}

void GameApp::build_room() {
  host_ = std::make_unique<runner::Game>(services_->services, *library_);
  host_->chain_prefix = options_.chain;
  frontend::register_types(*host_);
  runner::register_types();
  engine::RoomDef def = runner::make_room_def(frontend::placements());
  room_ = std::make_unique<engine::Room>(
      std::move(def), engine::RoomDeps{assets_, audio_.get(), *options_.workdir, host_.get()});
  engine::Room& room = *room_;
  room.set_display_size(options_.display_w, options_.display_h);
  if (options_.headless) {
    room.clock().set(options_.now.value_or(engine::date::system_now()));
  } else {
    room.clock() = engine::Clock();
    if (options_.now) room.clock().set(*options_.now);
  }
  room.rng().set_base_seed(options_.seed);
  room.fx_rng().set_base_seed(options_.seed ? std::optional<std::uint64_t>(*options_.seed ^ kEffectsSeedBits)
                                            : std::nullopt);
  room.fx_rng().reseed();
}

void GameApp::choose_canvas() {
  engine::Room& room = *room_;
  if (window_) {
    // All the art goes up before the first frame. Packed as each picture is first drawn, the
    // title's first frame waited for the renderer to finish its queue once a picture.
    window_->canvas().preload(assets_->images());
    room.set_canvas(&window_->canvas());
    return;
  }
  // Pictures cost milliseconds a frame in software, so a run that saves none draws on the
  // null canvas: draw events still run and change what they change.
  bool needs_pixels = !options_.shots.empty();
  for (const auto& e : script_.events())
    needs_pixels = needs_pixels || (e.kind == ScriptEvent::Kind::key_up && e.key == engine::Key::f6);
  if (needs_pixels) {
    offscreen_ = engine::SdlCanvas::offscreen(options_.display_w, options_.display_h);
    room.set_canvas(offscreen_.get());
  } else {
    null_canvas_ = std::make_unique<engine::RecordingCanvas>(false);
    room.set_canvas(null_canvas_.get());
  }
}

engine::SdlCanvas* GameApp::pixel_canvas() const {
  return offscreen_ ? offscreen_.get() : window_ ? &window_->canvas() : nullptr;
}

bool GameApp::save_screenshot(const std::filesystem::path& path) {
  engine::SdlCanvas* canvas = pixel_canvas();
  if (!canvas) return false;
  std::string why;
  if (engine::save_new_png(canvas->read_pixels(), path, &why)) return true;
  std::cerr << "zorbel_hop: the screenshot was not saved: " << why << "\n";
  return false;
}

void GameApp::connect_services() {
  if (window_) {
    services_->dialog.set_asker([win = window_.get()](std::string_view title, std::string_view question) {
      return engine::ask_yes_no(*win, title, question);
    });
  }
  host_->app.save_screenshot = [this](const std::filesystem::path& path) {
    engine::SdlCanvas* canvas = pixel_canvas();
    if (!canvas && null_canvas_ && room_) {
      // A headless run that drew no pixels until now draws them from the next frame on,
      // so a picture asked for again can be saved.
      offscreen_ = engine::SdlCanvas::offscreen(options_.display_w, options_.display_h);
      if (offscreen_) room_->set_canvas(offscreen_.get());
      return false;
    }
    if (!canvas) return false;
    if (!canvas->frame_kept()) {
      screenshot_pending_ = path;
      return true;
    }
    return save_screenshot(path);
  };
  host_->app.prepare_capture = [this] {
    if (window_ || offscreen_) return;  // every frame is drawn in pixels already
    if (!capture_surface_)
      capture_surface_ = engine::SdlCanvas::offscreen(options_.display_w, options_.display_h);
    room_->set_canvas(capture_surface_.get());
    capture_pending_ = true;
  };
  host_->app.capture_frame = [this](const std::filesystem::path& path, int width, int height) {
    engine::SdlCanvas* canvas = capture_pending_ ? capture_surface_.get() : pixel_canvas();
    std::string why = "nothing is drawn in pixels";
    if (canvas && save_frame_png(canvas->read_pixels(), path, width, height, &why)) return true;
    std::cerr << "zorbel_hop: the picture " << path.string() << " was not saved: " << why << "\n";
    return false;
  };
}

}  // namespace app
