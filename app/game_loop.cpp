// The run loop: each frame's input (the window's events, the script's events or both), the
// frame itself, and what is recorded after it.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>

#include "app/game_app.h"
#include "engine/gfx/recording_canvas.h"
#include "engine/platform/deferred_audio.h"
#include "engine/platform/png.h"
#include "engine/platform/sdl_canvas.h"
#include "engine/platform/sdl_window.h"
#include "runner/obj_game.h"

namespace app {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A slow device draws every other frame: a shot's frame, or the one before it, is drawn.
constexpr long long kShotReach = 2;

}  // namespace

engine::FrameInput GameApp::scripted_input(long long frame) {
  engine::Room& room = *room_;
  engine::FrameInput in;
  in.key_held = keys_held_;
  auto to_display = [&](const Coord& c, bool horizontal) {
    const double display = horizontal ? room.display_width() : room.display_height();
    const double view = horizontal ? room.view(1).w : room.view(1).h;
    if (c.percent) return display * c.value / 100.0;
    return view > 0 ? c.value * display / view : c.value;
  };
  for (const auto& e : script_.at(frame)) {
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
        scripted_fps_ = true;
        break;
      case ScriptEvent::Kind::display:
        room.set_display_size(e.w, e.h);
        services_->platform.set_display_size(e.w, e.h);
        break;
    }
  }
  in.pointer_x = pointer_x_;
  in.pointer_y = pointer_y_;
  in.pointer_held = pointer_held_;
  in.key_held = keys_held_;
  return in;
}

void GameApp::draw_video_card(engine::Canvas& canvas) {
  if (!services_->video.showing()) return;
  engine::Room& room = *room_;
  canvas.set_offset(0, 0);
  canvas.fill_rect(0, 0, room.gui_width(), room.gui_height(), engine::Color::rgb(20, 20, 40), 0.92);
  if (const runner::obj_game* g = runner::controller(room)) {
    const std::string text =
        "VIDEO#" + std::to_string(static_cast<int>(std::ceil(services_->video.seconds_left())));
    canvas.draw_text(room.gui_width() / 2, room.gui_height() / 2, text,
                     {&g->fonts.font_big, engine::HAlign::center, engine::VAlign::middle, 4, 4});
  }
}

void GameApp::report_failure(const std::string& what) {
  std::cerr << "zorbel_hop: " << what << "\n";
  output_failed_ = true;
}

bool GameApp::shot_within(long long frame, long long reach) const {
  for (const auto& shot : options_.shots)
    if (shot.frame >= frame && shot.frame <= frame + reach) return true;
  return false;
}

void GameApp::save_shots(long long frame) {
  engine::SdlCanvas* canvas = pixel_canvas();
  for (const auto& shot : options_.shots) {
    if (shot.frame != frame || !canvas) continue;
    std::string why;
    if (!engine::save_png(canvas->read_pixels(), shot.file, &why)) report_failure("--shot: " + why);
  }
}

bool GameApp::after_frame(long long frame) {
  record_.sounds = audio_->take();
  record_.haptics = services_->services.haptics->take_played();
  record_.calls = services_->services.calls->take();
  if (const runner::obj_game* g = runner::controller(*room_)) {
    if (g->screen.game_mode == runner::mode_run && room_->rooms_started() != last_run_room_) {
      ++runs_;
      last_run_room_ = room_->rooms_started();
    }
    best_distance_ = std::max(best_distance_, g->run.distance);
  }
  if (!trace_.is_open()) return true;
  std::string why;
  if (trace_.write(trace_line(*room_, frame, record_) + "\n", why)) return true;
  report_failure("--trace: " + why);
  return false;
}

int GameApp::run() {
  const auto started = std::chrono::steady_clock::now();
  options_.headless ? run_headless() : run_window();
  const int status = finish();
  if (options_.headless) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double fps = seconds > 0 ? static_cast<double>(frame_) / seconds : 0;
    std::cout << "zorbel_hop: " << frame_ << " frames headless, " << runs_ << (runs_ == 1 ? " run" : " runs")
              << ", best distance " << best_distance_ << " m, " << room_->score() << " coins, "
              << static_cast<long long>(std::lround(fps)) << " frames per second\n";
  }
  return status;
}

int GameApp::finish() {
  // A run that ended early (Esc, a closed window, a failed trace) has not taken every shot.
  for (const auto& shot : options_.shots) {
    if (shot.frame >= frame_)
      report_failure("--shot " + std::to_string(shot.frame) + ":" + shot.file.string() +
                     ": the run ended at frame " + std::to_string(frame_) + ", before it");
  }
  // Every save of the run is on disk before the run's files are closed and the game exits;
  // one that failed was said on standard error as it failed.
  host_->saves.flush();
  std::string why;
  if (trace_.is_open() && !trace_.close(why)) report_failure("--trace: " + why);
  if (dump_.is_open()) {
    if (!dump_.write(dump_text(*room_, frame_, record_, *options_.workdir) + "\n", why) || !dump_.close(why))
      report_failure("--dump: " + why);
  }
  return output_failed_ ? 1 : 0;
}

void GameApp::run_headless() {
  engine::Room& room = *room_;
  for (frame_ = 0; !options_.frames || frame_ < *options_.frames; ++frame_) {
    const engine::FrameInput in = scripted_input(frame_);
    services_->video.update(kFrameSeconds);
    for (auto& answer : services_->video.take_answers()) room.post_async(std::move(answer));
    room.run_frame(in);
    if (capture_pending_) {
      // The picture is taken; the frames after it draw nowhere again.
      room.set_canvas(null_canvas_.get());
      capture_pending_ = false;
    }
    if (offscreen_ && room.drawn_this_frame()) draw_video_card(*offscreen_);
    save_shots(frame_);
    const bool go_on = after_frame(frame_);
    if (room.quit_requested() || !go_on) {
      ++frame_;
      break;
    }
  }
}

void GameApp::run_window() {
  engine::Room& room = *room_;
  engine::SdlWindow& win = *window_;
  for (frame_ = 0; !options_.frames || frame_ < *options_.frames; ++frame_) {
    // The first frame is shown before the audio device opens.
    if (frame_ > 0 && late_audio_) late_audio_->open();
    engine::FrameInput in = win.poll();
    if (win.quit_requested()) break;
    if (win.resized()) {
      room.set_display_size(win.width(), win.height());
      services_->platform.set_display_size(win.width(), win.height());
    }
    // Scripted input can drive a window too; while the script holds the pointer, its
    // touch is where the script puts it.
    const bool script_touch = pointer_held_;
    const engine::FrameInput scripted = scripted_input(frame_);
    if (script_touch || scripted.pointer_pressed || scripted.pointer_released) {
      in.pointer_x = scripted.pointer_x;
      in.pointer_y = scripted.pointer_y;
      in.pointer_held = scripted.pointer_held;
    }
    in.pointer_pressed = in.pointer_pressed || scripted.pointer_pressed;
    in.pointer_released = in.pointer_released || scripted.pointer_released;
    for (std::size_t k = 0; k < in.key_pressed.size(); ++k) {
      in.key_pressed[k] = in.key_pressed[k] || scripted.key_pressed[k];
      in.key_released[k] = in.key_released[k] || scripted.key_released[k];
    }
    services_->video.update(kFrameSeconds);
    for (auto& answer : services_->video.take_answers()) room.post_async(std::move(answer));
    // A rate the script gives holds from its frame on, in a window too.
    if (!scripted_fps_) room.set_measured_fps(win.measured_fps());
    // A frame skipped on a slow device leaves the last one drawn on screen: around a shot,
    // frames stay readable after they are shown, for the shot of a skipped frame.
    win.canvas().set_frames_kept(shot_within(frame_, kShotReach));
    room.run_frame(in);
    if (room.drawn_this_frame()) draw_video_card(win.canvas());
    // The frame as the game drew it, before the window shows it.
    save_shots(frame_);
    if (screenshot_pending_ && room.drawn_this_frame()) {
      save_screenshot(*screenshot_pending_);
      screenshot_pending_.reset();
    }
    if (room.drawn_this_frame()) win.present();
    const bool go_on = after_frame(frame_);
    if (room.quit_requested() || !go_on) {
      ++frame_;
      break;
    }
    if (options_.frames && frame_ + 1 >= *options_.frames) continue;  // the last frame: no wait
    win.set_frame_rate(room.frame_rate());
    win.wait_for_next_frame();
  }
}

}  // namespace app
