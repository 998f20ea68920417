#pragma once
// A room of the runner's size holding nothing but what a terrain test places, and a
// controller whose only job is to carry the theme flags.

#include <filesystem>
#include <string>
#include <vector>

#include "assets/game_assets.h"
#include "chunks/chunk.h"
#include "engine/audio/null_audio.h"
#include "engine/core/room.h"
#include "runner/game.h"
#include "runner/obj_game.h"
#include "runner/room_layout.h"
#include "runner/streaming.h"
#include "runner/terrain/tiling.h"
#include "services/fake_services.h"
#include "tests/support/temp_dir.h"

namespace terrain_test {

// The controller with its start-up and mode machine switched off.
class t_theme_controller : public runner::obj_game {
 public:
  static constexpr std::string_view kTypeName = "t_theme_controller";
  using Parent = runner::obj_game;
  void on_create() override {}
  void on_step() override {}
  void on_end_step() override {}
  void on_async(const engine::ds::Map&) override {}
  void on_room_end() override {}
  void on_draw(engine::Canvas&) override {}
  void on_draw_gui(engine::Canvas&) override {}
  void on_key_release(engine::Key) override {}
};

using runner::row_y;

class TerrainRoom {
 public:
  TerrainRoom()
      : host_(fakes_.services, no_chunks_),
        room_(def(), engine::RoomDeps{&zh_assets::game_assets(), &audio_, dir_.path(), &host_}) {
    runner::register_terrain_types();
    engine::register_type<t_theme_controller>();
    room_.start();
    game_ = room_.create<t_theme_controller>(0, 0);
  }

  engine::Room& room() { return room_; }
  runner::obj_game& game() { return *game_; }

  template <class T>
  T& make(double x, double y) {
    return *room_.create<T>(x, y);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) room_.run_frame(engine::FrameInput{});
  }

  std::vector<engine::Tile> tiles(int depth) const {
    std::vector<engine::Tile> out;
    room_.tiles().each(depth, [&](const engine::Tile& t) { out.push_back(t); });
    return out;
  }

  // The sheet name of the tile of the layer that covers the point, or "" for none.
  std::string sheet_at(int depth, double px, double py) const {
    engine::TileId id = room_.tiles().find(depth, px, py);
    if (id == engine::kNoTile) return "";
    auto t = room_.tiles().get(id);
    return t && t->sheet ? t->sheet->name : "?";
  }

 private:
  static engine::RoomDef def() {
    engine::RoomDef d;
    d.width = runner::kRoomWidth;
    d.height = runner::kRoomHeight;
    return d;
  }

  zh_test::TempDir dir_;
  services::FakeServices fakes_ = services::make_fake_services();
  chunks::ChunkLibrary no_chunks_;
  runner::Game host_;
  engine::NullAudio audio_;
  engine::Room room_;
  t_theme_controller* game_ = nullptr;
};

}  // namespace terrain_test
