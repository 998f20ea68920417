// What the room draws and in which order: background layers behind everything, repeated
// across the view; tile layers and instances by depth, front-most last; the overlay after
// the world, without the view's offset.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/audio/null_audio.h"
#include "engine/core/room.h"
#include "engine/gfx/recording_canvas.h"

namespace {

using engine::DrawCall;

engine::Sprite plain(const char* name, int w, int h) {
  engine::Sprite s;
  s.name = name;
  s.width = w;
  s.height = h;
  s.frames.push_back(
      engine::Image{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), 0xFFFFFFFFu)});
  s.mask = {0, 0, static_cast<double>(w), static_cast<double>(h)};
  return s;
}

const engine::Assets& assets() {
  static engine::Assets a = [] {
    engine::Assets x;
    x.add_sprite(plain("d_front", 8, 8));
    x.add_sprite(plain("d_back", 8, 8));
    x.add_sprite(plain("d_sheet", 16, 16));
    x.add_sprite(plain("d_hills", 100, 50));
    return x;
  }();
  return a;
}

class d_piece : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "d_piece";
  using Parent = engine::Instance;
  void on_draw_gui(engine::Canvas& c) override { c.fill_rect(0, 0, 1, 1, engine::kBlack); }
};

struct DrawRoom {
  engine::NullAudio audio;
  engine::RecordingCanvas canvas{true};
  std::unique_ptr<engine::Room> room;
  DrawRoom() {
    engine::register_type<d_piece>();
    engine::RoomDef def;
    def.width = 2000;
    def.height = 1000;
    room = std::make_unique<engine::Room>(def, engine::RoomDeps{&assets(), &audio, ".", nullptr});
    room->set_canvas(&canvas);
    room->start();
    room->set_surface_size(300, 200);
    room->set_draw_view(1);
    auto& v = room->view(1);
    v.visible = true;
    v.x = 250;
    v.y = 100;
    v.w = 300;
    v.h = 200;
  }
};

TEST(RoomDraw, TilesAndInstancesAreDrawnBackToFrontByDepth) {
  DrawRoom d;
  auto* front = d.room->create<d_piece>(300, 150);
  front->sprite_index = assets().sprite("d_front");
  front->depth = 10;
  auto* back = d.room->create<d_piece>(300, 150);
  back->sprite_index = assets().sprite("d_back");
  back->depth = 200;
  d.room->tiles().add(*assets().sprite("d_sheet"), 0, 0, 8, 8, 280, 120, 100);
  d.room->run_frame({});
  std::vector<std::string> order;
  for (const auto& c : d.canvas.calls())
    if (c.kind == DrawCall::Kind::sprite || c.kind == DrawCall::Kind::part) order.push_back(c.sprite);
  EXPECT_EQ(order, (std::vector<std::string>{"d_back", "d_sheet", "d_front"}));
  // World draws are offset by the view; the overlay is not.
  const auto parts = d.canvas.calls_of(DrawCall::Kind::part, "d_sheet");
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0].x, 30);
  EXPECT_EQ(parts[0].y, 20);
  const auto fills = d.canvas.calls_of(DrawCall::Kind::fill);
  ASSERT_EQ(fills.size(), 2u);  // one overlay square per instance
  EXPECT_EQ(fills[0].x, 0);
}

TEST(RoomDraw, ABackgroundLayerRepeatsAcrossTheViewBehindTheWorld) {
  DrawRoom d;
  auto& layer = d.room->backgrounds().layer[3];
  layer.image = assets().sprite("d_hills");
  layer.visible = true;
  layer.x = 10;  // a repeat starts every 100 px from x 10
  layer.y = 120;
  auto* p = d.room->create<d_piece>(300, 150);
  p->sprite_index = assets().sprite("d_front");
  d.room->run_frame({});
  const auto hills = d.canvas.calls_of(DrawCall::Kind::part, "d_hills");
  ASSERT_EQ(hills.size(), 4u);  // copies at 210, 310, 410 and 510 cover 250..550
  EXPECT_EQ(hills[0].x, 210 - 250);
  EXPECT_EQ(hills[3].x, 510 - 250);
  EXPECT_EQ(d.canvas.calls().front().sprite, "d_hills");  // before any instance
}

// Below its image a layer carries on with its last rows, down to the view's bottom, however
// far above the view the image itself ends.
TEST(RoomDraw, ALayerCarriesOnWithItsBottomRowsToTheViewsBottom) {
  struct Case {
    double y;  // the image's top; the view shows 100..300
    int rows;
    const char* what;
  };
  const Case cases[] = {
      {120, 1, "the bottom row stretched"},
      {120, 10, "a band of ten rows laid again and again"},
      {-470, 10, "an image far above the view"},
  };
  for (const Case& k : cases) {
    DrawRoom d;
    auto& layer = d.room->backgrounds().layer[3];
    layer.image = assets().sprite("d_hills");  // 100 x 50
    layer.visible = true;
    layer.x = 10;
    layer.y = k.y;
    layer.extend_rows = k.rows;
    d.room->run_frame({});
    // Screen rows covered by the extension in the copy at room x 210 (screen x -40).
    std::vector<std::pair<double, double>> spans;
    for (const DrawCall& c : d.canvas.calls_of(DrawCall::Kind::part, "d_hills")) {
      if (c.top == 0) continue;  // the image itself
      EXPECT_EQ(c.top, 50 - k.rows) << k.what;
      EXPECT_EQ(c.height, k.rows) << k.what;
      EXPECT_EQ(c.width, 100) << k.what;
      if (c.x == -40) spans.emplace_back(c.y, c.y + c.height * c.yscale);
    }
    ASSERT_FALSE(spans.empty()) << k.what;
    std::sort(spans.begin(), spans.end());
    const double image_bottom = k.y + 50 - 100;
    if (image_bottom >= 0) {
      EXPECT_DOUBLE_EQ(spans.front().first, image_bottom) << k.what << ": not joined to the image";
    } else {
      EXPECT_LE(spans.front().first, 0) << k.what << ": a gap at the view's top";
    }
    EXPECT_GT(spans.front().second, 0) << k.what << ": a band wholly above the view";
    for (std::size_t i = 1; i < spans.size(); ++i)
      EXPECT_DOUBLE_EQ(spans[i].first, spans[i - 1].second) << k.what << ": a gap between bands";
    EXPECT_GE(spans.back().second, 200) << k.what << ": short of the view's bottom";
  }
}

}  // namespace
