// The run loop: each frame's input (the window's events, the script's events or both), the
// frame itself, and what is recorded after it.
#include <cmath>
#include <iostream>

#include "app/game_app.h"
#include "engine/platform/png.h"
#include "engine/platform/sdl_canvas.h"
#include "engine/platform/sdl_window.h"
#include "runner/obj_game.h"

namespace app {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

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
                     {&g->font_big, engine::HAlign::center, engine::VAlign::middle, 4, 4});
  }
}

void GameApp::after_frame(long long frame) {
  record_.sounds = audio_->take();
  record_.haptics = services_->services.haptics->take_played();
  record_.calls = services_->services.calls->take();
  for (const auto& shot : options_.shots) {
    if (shot.frame != frame || !offscreen_) continue;
    std::string why;
    if (!engine::save_png(offscreen_->read_pixels(), shot.file, &why))
      std::cerr << "zorbel_hop: shot " << shot.file << ": " << why << "\n";
  }
  if (trace_.is_open()) trace_ << trace_line(*room_, frame, record_) << "\n";
}

int GameApp::run() {
  return options_.headless ? run_headless() : run_window();
}

int GameApp::run_headless() {
  engine::Room& room = *room_;
  for (frame_ = 0; !options_.frames || frame_ < *options_.frames; ++frame_) {
    const engine::FrameInput in = scripted_input(frame_);
    services_->video.update(kFrameSeconds);
    for (auto& answer : services_->video.take_answers()) room.post_async(std::move(answer));
    room.run_frame(in);
    if (offscreen_ && room.drawn_this_frame()) draw_video_card(*offscreen_);
    after_frame(frame_);
    if (room.quit_requested()) {
      ++frame_;
      break;
    }
  }
  if (options_.dump) {
    std::ofstream out(*options_.dump, std::ios::binary | std::ios::trunc);
    out << dump_text(*room_, frame_, record_, options_.workdir) << "\n";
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
    if (win.quit_requested()) break;
    if (win.resized()) {
      room.set_display_size(win.width(), win.height());
      services_->platform.set_display_size(win.width(), win.height());
    }
    // Scripted input can drive a window too.
    const engine::FrameInput scripted = scripted_input(frame_);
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
      win.present();
    }
    after_frame(frame_);
    if (room.quit_requested()) break;
    win.set_frame_rate(room.frame_rate());
    win.wait_for_next_frame();
  }
  return 0;
}

}  // namespace app
