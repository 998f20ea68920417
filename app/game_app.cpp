/*
 * Builds the game from its options, plays it frame by frame in a window or headless, and describes
 * what happened as JSON. create() has to succeed before run(), which picks one of two loops. Both
 * loops gather input, advance the video, post its answers to the room, run the room's frame and
 * end in after_frame(). That call moves the frame's sounds, haptics and service calls into
 * members, which trace_line() and dump() then read. The script's pointer and held keys also live
 * in members, because they last from one frame to the next.
 */
#include "app/game_app.h"

#include <SDL.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/json.h"
#include "assets/game_assets.h"
#include "chunks/chunk.h"
#include "engine/audio/null_audio.h"
#include "engine/data/store.h"
#include "engine/gfx/recording_canvas.h"
#include "engine/platform/png.h"
#include "engine/platform/sdl_audio.h"
#include "engine/platform/sdl_canvas.h"
#include "engine/platform/sdl_window.h"
#include "engine/time/date.h"
#include "frontend/front_art.h"
#include "frontend/frontend.h"
#include "frontend/trace.h"
#include "runner/asset_manifest.h"
#include "runner/obj_cam.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"
#include "runner/room_layout.h"
#include "runner/save_files.h"
#include "runner/streaming.h"

namespace app {

namespace {

// Both loops advance the video by this fixed step however long the frame really took, so 60 frames
// count as one second of video.
constexpr double kFrameSeconds = 1.0 / 60.0;

// The chain given on the command line must be runnable: every name in the library, the
// first starting at 480, each starting where the one before ends.
std::string check_chain(const std::vector<std::string>& chain, const chunks::ChunkLibrary& library) {
  // Holds where the next chunk has to start. A chunk from 480 to 960 must be followed by one that
  // starts at 960; one starting at 1000 is refused. An empty chain passes.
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

// Stops at the first gap, so the message names one asset even if several are missing. An empty
// string means that everything on the three lists was found.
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

// Members are destroyed in reverse order of declaration, and the canvases and the window are
// declared after room_. Without the reset they would be gone before the room that was given
// pointers to them.
GameApp::~GameApp() {
  // Instances may reach the host and services as they go.
  room_.reset();
}

// The script, trace file, working directory, assets and chain are checked before the services and
// the window are made, so a bad option is reported without a window appearing. An early return
// destroys the partly built app, whose room_ may still be null.
std::unique_ptr<GameApp> GameApp::create(const Options& options, std::string& error) {
  // The constructor is private, which std::make_unique cannot reach.
  std::unique_ptr<GameApp> a(new GameApp());
  a->options_ = options;
  if (options.input) {
    std::ifstream in(*options.input, std::ios::binary);
    if (!in) {
      error = "cannot read the input script " + options.input->string();
      return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto script = parse_script(text.str());
    if (!script.ok()) {
      error = options.input->string() + ": " + script.error;
      return nullptr;
    }
    a->script_ = std::move(script.events);
  }
  if (options.trace) {
    // An earlier trace is emptied here, even if a later check makes create() fail.
    a->trace_.open(*options.trace, std::ios::binary | std::ios::trunc);
    if (!a->trace_) {
      error = "cannot write the trace file " + options.trace->string();
      return nullptr;
    }
  }
  std::error_code ec;
  // `ec` only keeps this call from throwing. The test below decides, so a folder that already
  // exists is fine.
  std::filesystem::create_directories(options.workdir, ec);
  if (!std::filesystem::is_directory(options.workdir)) {
    error = "the working directory cannot be made: " + options.workdir.string();
    return nullptr;
  }

  // A pointer, because a reference could not be declared before the try block and bound inside it.
  const engine::Assets* assets = nullptr;
  try {
    assets = &zh_assets::game_assets();
  } catch (const engine::AssetError& e) {
    error = std::string("bad asset: ") + e.what();
    return nullptr;
  }
  if (std::string missing = missing_assets(*assets); !missing.empty()) {
    error = missing;
    return nullptr;
  }
  const chunks::ChunkLibrary& library = chunks::game_library();
  if (std::string bad = check_chain(options.chain, library); !bad.empty()) {
    error = bad;
    return nullptr;
  }

  a->services_ = std::make_unique<services::DesktopServices>(
      services::make_desktop_services(options.workdir, options.online, options.headless));
  // The platform service and the room are both told the display size, here and below. Later
  // changes, from the script or a resized window, also go to both and have to stay in step.
  a->services_->platform.set_display_size(options.display_w, options.display_h);
  if (!options.headless) {
    std::string why;
    a->window_ = engine::SdlWindow::open(options.display_w, options.display_h, &why);
    if (!a->window_) {
      error = "no window could be opened (" + why + "); try --headless";
      return nullptr;
    }
    a->device_audio_ = engine::SdlAudio::open(&why);
  }
  // Reached in a headless run and also when the sound device did not open, which is not an error:
  // the null back end stands in for it.
  if (!a->device_audio_) a->device_audio_ = std::make_unique<engine::NullAudio>();
  // The recorder keeps a reference to the device, so device_audio_ must not be replaced after
  // this.
  a->audio_ = std::make_unique<RecordingAudio>(*a->device_audio_);

  a->host_ = std::make_unique<runner::Game>(a->services_->services, library);
  // check_chain() has passed this list, so its names are in the library and join end to end from
  // 480.
  a->host_->chain_prefix = options.chain;
  frontend::register_types(*a->host_);
  runner::register_types();
  engine::RoomDef def = runner::make_room_def(frontend::placements());
  // The room gets plain pointers to the audio and the host, so both have to outlive it.
  a->room_ = std::make_unique<engine::Room>(
      std::move(def), engine::RoomDeps{assets, a->audio_.get(), options.workdir, a->host_.get()});
  engine::Room& room = *a->room_;
  room.set_display_size(options.display_w, options.display_h);
  if (options.headless) {
    room.clock().set(options.now.value_or(engine::date::system_now()));
    // Pictures cost milliseconds a frame in software, so a run that saves none draws on the
    // null canvas: draw events still run and change what they change.
    bool needs_pixels = !options.shots.empty();
    // Besides shots, a scripted release of F6 calls for real pixels, which save_screenshot below
    // can then read.
    for (const auto& e : a->script_)
      needs_pixels = needs_pixels || (e.kind == ScriptEvent::Kind::key_up && e.key == engine::Key::f6);
    if (needs_pixels) {
      // On the other branch offscreen_ stays null, and the later tests of it leave out the video
      // card, the shots and the screenshots.
      a->offscreen_ = engine::SdlCanvas::offscreen(options.display_w, options.display_h);
      room.set_canvas(a->offscreen_.get());
    } else {
      a->null_canvas_ = std::make_unique<engine::RecordingCanvas>(false);
      room.set_canvas(a->null_canvas_.get());
    }
  } else {
    room.clock() = engine::Clock();
    if (options.now) room.clock().set(*options.now);
    room.set_canvas(&a->window_->canvas());
    // The box blocks the game until it is answered. Escape stands for NO and Return for YES.
    a->services_->dialog.set_asker(
        [win = a->window_.get()](std::string_view title_view,
                                 std::string_view question_view) -> std::optional<bool> {
          // SDL wants null-terminated text, which a string_view does not promise, so both are
          // copied and live until the box closes.
          const std::string title(title_view), question(question_view);
          const SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "NO"},
                                                      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "YES"}};
          const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                       win->sdl_window(),
                                       title.c_str(),
                                       question.c_str(),
                                       2,
                                       buttons,
                                       nullptr};
          int chosen = 0;
          // No answer at all is reported only when the box could not be shown. Once it was shown,
          // whatever is not button 1 counts as a no.
          if (SDL_ShowMessageBox(&box, &chosen) != 0) return std::nullopt;
          return chosen == 1;
        });
  }
  room.rng().set_base_seed(options.seed);
  // The second generator gets a seed derived from the given one, so the two differ and yet both
  // repeat from run to run: seed 1 gives 0x5eedf00c. With no seed given, neither has a fixed one.
  room.fx_rng().set_base_seed(options.seed ? std::optional<std::uint64_t>(*options.seed ^ 0x5eedf00dULL)
                                           : std::nullopt);
  room.fx_rng().reseed();
  a->host_->app.save_screenshot = [app = a.get()](const std::filesystem::path& path) {
    // Chosen at each call, the off-screen canvas first. A headless run on the null canvas has
    // neither, and the caller gets false.
    engine::SdlCanvas* canvas = app->offscreen_ ? app->offscreen_.get()
                                : app->window_  ? &app->window_->canvas()
                                                : nullptr;
    return canvas && engine::save_png(canvas->read_pixels(), path);
  };
  // Comes last so that whatever starts with the room finds the canvas, seeds, dialog and
  // screenshot hook in place.
  room.start();
  return a;
}

// Turns the script's events for `frame` into input. Presses and releases are set in the returned
// value and last one frame, while position and held state stay in members. Dialog, async, fps and
// display events act at once on the room or services, so call this once per frame and before the
// room runs it; a second call would post the same answers again.
engine::FrameInput GameApp::scripted_input(long long frame) {
  engine::Room& room = *room_;
  engine::FrameInput in;
  in.key_held = keys_held_;
  // Script coordinates are either percentages of the display or units of view 1. With a 640-wide
  // display and a 320-wide view, 50 percent gives 320 and a plain 50 gives 100. A view without
  // size leaves the value unscaled.
  auto to_display = [&](const Coord& c, bool horizontal) {
    const double display = horizontal ? room.display_width() : room.display_height();
    const double view = horizontal ? room.view(1).w : room.view(1).h;
    if (c.percent) return display * c.value / 100.0;
    return view > 0 ? c.value * display / view : c.value;
  };
  for (const auto& e : script_) {
    // Events of one frame apply in script order. A press followed by a release in the same frame
    // sets both flags and leaves the pointer up.
    if (e.frame != frame) continue;
    switch (e.kind) {
      case ScriptEvent::Kind::press:
        pointer_x_ = to_display(e.x, true);
        pointer_y_ = to_display(e.y, false);
        in.pointer_pressed = true;
        pointer_held_ = true;
        break;
      case ScriptEvent::Kind::release:
        pointer_x_ = to_display(e.x, true);
        pointer_y_ = to_display(e.y, false);
        in.pointer_released = true;
        pointer_held_ = false;
        break;
      case ScriptEvent::Kind::move:
        pointer_x_ = to_display(e.x, true);
        pointer_y_ = to_display(e.y, false);
        break;
      case ScriptEvent::Kind::key_down:
        in.key_pressed[static_cast<std::size_t>(e.key)] = true;
        keys_held_[static_cast<std::size_t>(e.key)] = true;
        break;
      case ScriptEvent::Kind::key_up:
        in.key_released[static_cast<std::size_t>(e.key)] = true;
        keys_held_[static_cast<std::size_t>(e.key)] = false;
        break;
      case ScriptEvent::Kind::dialog:
        services_->dialog.script_answer(e.yes);
        break;
      case ScriptEvent::Kind::async:
        room.post_async(e.answer);
        break;
      case ScriptEvent::Kind::fps:
        room.set_measured_fps(e.fps);
        break;
      case ScriptEvent::Kind::display:
        room.set_display_size(e.w, e.h);
        services_->platform.set_display_size(e.w, e.h);
        break;
    }
  }
  // Read after the events, so what was pressed in this frame already counts as held and what was
  // released no longer does.
  in.pointer_x = pointer_x_;
  in.pointer_y = pointer_y_;
  in.pointer_held = pointer_held_;
  in.key_held = keys_held_;
  return in;
}

void GameApp::draw_video_card(engine::Canvas& canvas) {
  if (!services_->video.showing()) return;
  engine::Room& room = *room_;
  // The room's drawing may have left an offset behind, and the card is placed from the corner of
  // the GUI area.
  canvas.set_offset(0, 0);
  canvas.fill_rect(0, 0, room.gui_width(), room.gui_height(), engine::Color::rgb(20, 20, 40), 0.92);
  // The font comes from the controller. Without one, the dark card is drawn with no text.
  if (const runner::obj_game* g = runner::controller(room)) {
    // Rounded up, so 4.2 seconds left shows 5, and 0 appears only once no time is left.
    const std::string text =
        "VIDEO#" + std::to_string(static_cast<int>(std::ceil(services_->video.seconds_left())));
    canvas.draw_text(room.gui_width() / 2, room.gui_height() / 2, text,
                     {&g->fonts.font_big, engine::HAlign::center, engine::VAlign::middle, 4, 4});
  }
}

// Runs once per frame, after the card is drawn, so that a shot includes it. Taking the sounds
// empties the recorder, so a second call would replace this frame's list with an empty one. The
// members keep the last frame's records for dump().
void GameApp::after_frame(long long frame) {
  frame_sounds_ = audio_->take();
  frame_haptics_ = services_->services.haptics->take_played();
  frame_calls_ = services_->services.calls->take();
  for (const auto& shot : options_.shots) {
    if (shot.frame != frame || !offscreen_) continue;
    std::string why;
    if (!engine::save_png(offscreen_->read_pixels(), shot.file, &why))
      std::cerr << "zorbel_hop: shot " << shot.file << ": " << why << "\n";
  }
  if (trace_.is_open()) trace_ << trace_line() << "\n";
}

int GameApp::run() {
  return options_.headless ? run_headless() : run_window();
}

int GameApp::run_headless() {
  engine::Room& room = *room_;
  // With no frame count the loop runs until the room asks to quit.
  for (frame_ = 0; !options_.frames || frame_ < *options_.frames; ++frame_) {
    const engine::FrameInput in = scripted_input(frame_);
    // The video moves on before the room's frame, so an answer it gives now is posted in time for
    // that same frame.
    services_->video.update(kFrameSeconds);
    for (auto& answer : services_->video.take_answers()) room.post_async(std::move(answer));
    room.run_frame(in);
    // Only over a newly drawn frame: on a skipped one, the 0.92 fill would be laid a second time
    // over the old card.
    if (offscreen_ && room.drawn_this_frame()) draw_video_card(*offscreen_);
    after_frame(frame_);
    if (room.quit_requested()) {
      // Keeps frame_ equal to the number of frames played, as when the count runs out: quitting
      // during frame 9 leaves 10. The dump therefore says 10 where the last trace line says 9.
      ++frame_;
      break;
    }
  }
  if (options_.dump) {
    std::ofstream out(*options_.dump, std::ios::binary | std::ios::trunc);
    out << dump() << "\n";
    // A file that could not be opened is caught here too, since writing to it leaves the stream
    // failed.
    if (!out) {
      std::cerr << "zorbel_hop: cannot write the dump " << options_.dump->string() << "\n";
      return 1;
    }
  }
  return 0;
}

int GameApp::run_window() {
  engine::Room& room = *room_;
  engine::SdlWindow& win = *window_;
  for (frame_ = 0; !options_.frames || frame_ < *options_.frames; ++frame_) {
    engine::FrameInput in = win.poll();
    // Closing the window ends the run before this frame is played or traced.
    if (win.quit_requested()) break;
    if (win.resized()) {
      room.set_display_size(win.width(), win.height());
      services_->platform.set_display_size(win.width(), win.height());
    }
    // Scripted input can drive a window too; while the script holds the pointer, its
    // touch is where the script puts it.
    const bool script_touch = pointer_held_;
    const engine::FrameInput scripted = scripted_input(frame_);
    // A scripted move with no scripted touch held does not pass this test, so the real pointer
    // keeps its place.
    if (script_touch || scripted.pointer_pressed || scripted.pointer_released) {
      in.pointer_x = scripted.pointer_x;
      in.pointer_y = scripted.pointer_y;
      in.pointer_held = scripted.pointer_held;
    }
    // A press or release counts whether it came from the window or from the script.
    in.pointer_pressed = in.pointer_pressed || scripted.pointer_pressed;
    in.pointer_released = in.pointer_released || scripted.pointer_released;
    for (std::size_t k = 0; k < in.key_pressed.size(); ++k) {
      in.key_pressed[k] = in.key_pressed[k] || scripted.key_pressed[k];
      in.key_released[k] = in.key_released[k] || scripted.key_released[k];
    }
    services_->video.update(kFrameSeconds);
    for (auto& answer : services_->video.take_answers()) room.post_async(std::move(answer));
    room.set_measured_fps(win.measured_fps());
    room.run_frame(in);
    if (room.drawn_this_frame()) {
      draw_video_card(win.canvas());
      // Shown after the card is drawn on top. When the room skipped drawing, nothing is presented
      // and the last picture stays up.
      win.present();
    }
    after_frame(frame_);
    if (room.quit_requested()) break;
    // Passed on each frame, so a rate the room has just changed applies to the wait that follows.
    win.set_frame_rate(room.frame_rate());
    win.wait_for_next_frame();
  }
  return 0;
}

// Readers of the trace must allow for absent parts: without a controller its keys are left out,
// without a player the value is null, and without a carrier that key is missing.
std::string GameApp::trace_line() {
  engine::Room& room = *room_;
  const runner::obj_game* g = runner::controller(room);
  const runner::obj_player* p = runner::runner_of(room);
  const runner::obj_cam* cam = runner::carrier(room);
  std::ostringstream o;
  using json::number;
  o << "{\"frame\": " << frame_ << ", \"rooms\": " << room.rooms_started();
  if (g) {
    o << ", \"mode\": " << g->screen.game_mode << ", \"distance\": " << number(g->run.distance)
      << ", \"hi_score\": " << number(g->run.hi_score) << ", \"coins\": " << number(room.score())
      << ", \"star\": " << g->run.star << ", \"next_star\": " << g->run.next_star
      << ", \"tut\": " << (g->run.tut ? 1 : 0) << ", \"selected\": " << g->chars.selected
      << ", \"step\": " << g->stream.step << ", \"clock\": " << g->stream.clock
      << ", \"current_level\": " << json::quote(g->stream.current_level);
  }
  o << ", \"player\": ";
  if (p) {
    o << "{\"x\": " << number(p->x) << ", \"y\": " << number(p->y) << ", \"vsp\": " << number(p->vsp)
      << ", \"hsp\": " << number(p->hsp) << ", \"run_direction\": " << p->run_direction
      << ", \"in_air\": " << p->in_air << ", \"wall\": " << p->wall << "}";
  } else {
    o << "null";
  }
  if (cam) {
    o << ", \"carrier\": {\"x\": " << number(cam->x) << ", \"y\": " << number(cam->y) << ", \"c\": " << cam->c
      << ", \"s\": " << number(cam->s) << ", \"h\": " << number(cam->h) << ", \"lock\": " << cam->lock
      << ", \"tut\": " << cam->tut << ", \"pass_count\": " << cam->pass_count
      << ", \"last_score\": " << number(cam->last_score) << ", \"pay_amount\": " << number(cam->pay_amount)
      << ", \"pay_dn\": " << cam->pay_dn << "}";
  }
  const engine::View& v = room.view(1);
  o << ", \"view\": {\"x\": " << number(v.x) << ", \"y\": " << number(v.y) << ", \"w\": " << number(v.w)
    << ", \"h\": " << number(v.h) << "}";
  // A map ordered by name, so equal rooms give the same text whatever order the instances come in.
  std::map<std::string, int> counts;
  for (engine::Instance* i : room.all()) ++counts[engine::TypeRegistry::get().info(i->type()).name];
  o << ", \"counts\": {";
  bool first = true;
  for (const auto& [name, n] : counts) {
    o << (first ? "" : ", ") << json::quote(name) << ": " << n;
    first = false;
  }
  o << "}, \"sounds\": [";
  first = true;
  // Sounds stand in the order they were asked for, and one played twice in the frame is listed
  // twice.
  for (const auto& [name, priority] : frame_sounds_) {
    o << (first ? "" : ", ") << "[" << json::quote(name) << ", " << priority << "]";
    first = false;
  }
  o << "], \"haptics\": [";
  first = true;
  for (int h : frame_haptics_) {
    o << (first ? "" : ", ") << h;
    first = false;
  }
  // Both values are JSON already and go in unquoted. The closing brace has to stay the last
  // character, because dump() takes it off to add more keys.
  o << "], \"services\": " << services::to_json(frame_calls_) << ", \"front\": " << frontend::trace_json(room)
    << "}";
  return o.str();
}

// Extends the trace line of the final state with the level list and the saved files. Without a
// controller the chain is an empty list.
std::string GameApp::dump() {
  std::string line = trace_line();
  line.pop_back();  // reopen the object
  std::ostringstream o;
  o << line << ", \"chain\": [";
  if (const runner::obj_game* g = runner::controller(*room_)) {
    bool first = true;
    for (const auto& name : g->stream.level_list) {
      o << (first ? "" : ", ") << json::quote(name.text());
      first = false;
    }
  }
  o << "], \"files\": {";
  bool first = true;
  for (auto file : {runner::save::kSettingsFile, runner::save::kCharFile}) {
    // Read back from the working directory, so the dump shows what was saved and not what the game
    // holds in memory.
    auto loaded = engine::ds::load_map(options_.workdir / file);
    // A file that does not load is left out. `first` changes only after an entry is written, so
    // skipping the first file leaves no stray comma.
    if (!loaded.ok()) continue;
    o << (first ? "" : ", ") << json::quote(file) << ": " << json::object(loaded.map);
    first = false;
  }
  o << "}}";
  return o.str();
}

}  // namespace app
