#pragma once
// A whole game for the hazard tests: a run on endless flat ground, the runner standing on
// the start floor, and helpers to place pieces and read what was played and felt.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/recording_canvas.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"
#include "runner_fixture.h"
#include "test_chunks.h"

namespace hazard_test {

// Row r of the streaming grid has its centre here.
inline double row_y(int r) {
  return 850 + 32.0 * r;
}

class HazardWorld {
 public:
  // `still`: the runner stops where it stands, so the world neither scrolls nor streams.
  explicit HazardWorld(bool still = true, std::string character = "zorbel")
      : lib_(zh_test::library_of({zh_test::make_chunk(
            "level_480_480_1", std::vector<zh_test::Column>(40, zh_test::flat_column()))})) {
    zh_test::GameWorld::Config cfg;
    cfg.library = &lib_;
    cfg.chain = {"level_480_480_1"};
    w_ = std::make_unique<zh_test::GameWorld>(dir_.path(), cfg);
    select(character);
    w_->frames(10);  // settled on the start floor
    w_->ctl().screen.game_mode = runner::mode_run;
    if (still) hold_runner();
    w_->audio().clear_log();
  }

  zh_test::GameWorld& w() { return *w_; }
  engine::Room& room() { return w_->room(); }
  runner::obj_game& ctl() { return w_->ctl(); }
  runner::obj_player& runner() { return *w_->player(); }
  bool runner_alive() { return w_->player() != nullptr; }
  void frame() { w_->frame(); }
  void frames(int n) { w_->frames(n); }

  void hold_runner() { runner().run_speed = 0; }

  // Selects a roster character by identifier (for the rest of the room).
  void select(const std::string& id) {
    auto& g = w_->ctl();
    for (std::size_t i = 0; i < g.chars.c.size(); ++i)
      if (g.chars.c[i] == id) g.chars.selected = static_cast<int>(i);
  }

  template <class T>
  T& make(double x, double y) {
    return *room().create<T>(x, y);
  }
  engine::Instance* make_named(std::string_view type, double x, double y) {
    auto t = engine::TypeRegistry::get().find(type);
    return t ? room().create(*t, x, y) : nullptr;
  }

  // How often the sound of that name was played since the world settled.
  int plays(std::string_view name) const {
    int n = 0;
    for (const auto& p : w_->audio().log()) n += p.name == name ? 1 : 0;
    return n;
  }
  const std::vector<int>& haptics() { return w_->fakes().haptics.history(); }

  // Records what the next frames draw.
  engine::RecordingCanvas& record() {
    canvas_.set_recording(true);
    room().set_canvas(&canvas_);
    return canvas_;
  }

 private:
  zh_test::TempDir dir_;
  chunks::ChunkLibrary lib_;
  engine::RecordingCanvas canvas_;  // outlives the room that draws on it
  std::unique_ptr<zh_test::GameWorld> w_;
};

}  // namespace hazard_test
