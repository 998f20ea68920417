// The backgrounds as the player sees them with the camera at its lowest (over a lava pit or
// at the bottom of a deep chunk): in every look, every layer but the clouds reaches the
// bottom of the view, or stops only where a layer in front of it is opaque from there down,
// so no band of the room's colour shows under the scenery.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "assets/game_assets.h"
#include "engine/audio/null_audio.h"
#include "engine/core/room.h"
#include "engine/gfx/recording_canvas.h"
#include "runner/backgrounds.h"
#include "runner/room_layout.h"

namespace {

using engine::DrawCall;
using runner::Look;

// The stretches of screen rows that a layer's draws cover in the view's first column,
// merged where they touch.
std::vector<std::pair<double, double>> rows_covered(const engine::RecordingCanvas& canvas,
                                                    const std::string& image) {
  std::vector<std::pair<double, double>> spans;
  for (const DrawCall& c : canvas.calls_of(DrawCall::Kind::part, image)) {
    if (c.x > 0 || c.x + c.width * c.xscale <= 0) continue;
    spans.emplace_back(c.y, c.y + c.height * c.yscale);
  }
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<double, double>> merged;
  for (const auto& s : spans) {
    if (!merged.empty() && s.first <= merged.back().second + 1e-9)
      merged.back().second = std::max(merged.back().second, s.second);
    else
      merged.push_back(s);
  }
  return merged;
}

// The first row of the picture from which every row down to its last is wholly opaque.
int opaque_foot(const engine::Image& image) {
  int row = image.height;
  for (; row > 0; --row) {
    bool opaque = true;
    for (int x = 0; x < image.width; ++x) opaque = opaque && (image.at(x, row - 1) >> 24) == 0xFF;
    if (!opaque) break;
  }
  return row;
}

TEST(BackgroundsLow, EveryLayerReachesTheBottomOfTheLowestViewInEveryLook) {
  struct Shape {
    const char* name;
    double w, h;
  };
  const double long_side = runner::kViewShortSide * 960 / 540;
  const Shape shapes[] = {{"portrait", runner::kViewShortSide, long_side},
                          {"landscape", long_side, runner::kViewShortSide}};
  for (Look look : {Look::normal, Look::spooky, Look::festive, Look::nyan}) {
    for (const Shape& shape : shapes) {
      engine::NullAudio audio;
      engine::RecordingCanvas canvas{true};
      engine::RoomDef def;
      def.width = runner::kRoomWidth;
      def.height = runner::kRoomHeight;
      engine::Room room(def, engine::RoomDeps{&zh_assets::game_assets(), &audio, ".", nullptr});
      room.set_canvas(&canvas);
      room.start();
      runner::setup_backgrounds(room);
      for (int l = runner::kFirstLookLayer; l <= runner::kLastLookLayer; ++l)
        runner::show_layer(room, l, look);
      room.set_surface_size(shape.w, shape.h);
      room.set_draw_view(1);
      engine::View& v = room.view(1);
      v.visible = true;
      v.w = shape.w;
      v.h = shape.h;
      v.x = 1000;
      v.y = runner::kRoomHeight - shape.h;
      room.run_frame({});

      // The clouds' layer ends in open sky; every layer in front of it carries on, down to
      // the view's bottom or into the opaque foot of a layer in front that reaches it.
      int layers = 0;
      double hidden_from = shape.h;  // the highest opaque foot in front of the layer
      for (int l = runner::kLastLookLayer; l > runner::kFirstLookLayer; --l) {
        const engine::BackgroundLayer& layer = room.backgrounds().layer[static_cast<std::size_t>(l)];
        if (!layer.visible || !layer.image) continue;
        ++layers;
        const std::string what = layer.image->name + " in a " + shape.name + " view";
        const auto spans = rows_covered(canvas, layer.image->name);
        if (spans.empty()) {
          EXPECT_LE(hidden_from, 0) << what << ": not drawn, though it shows";
          continue;
        }
        ASSERT_EQ(spans.size(), 1u) << what << ": not one unbroken stretch";
        EXPECT_LE(spans[0].first, std::max(0.0, layer.y - v.y)) << what << ": starts below its image";
        EXPECT_GE(spans[0].second, hidden_from) << what << ": ends above the view's bottom";
        const double foot = layer.y - v.y + opaque_foot(layer.image->frames[0]) * std::abs(layer.yscale);
        if (spans[0].second >= hidden_from) hidden_from = std::min(hidden_from, foot);
      }
      EXPECT_GE(layers, 3) << shape.name << ": the look shows too few layers to judge";
    }
  }
}

}  // namespace
