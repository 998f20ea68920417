// Background layers hidden by a layer in front are not drawn where they are hidden, and the
// picture stays exactly what drawing every layer whole gives: a layer is cut only below the
// row from which a layer in front of it is opaque across the whole view down to its bottom.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/null_audio.h"
#include "engine/core/room.h"
#include "engine/gfx/recording_canvas.h"
#include "engine/platform/sdl_canvas.h"
#include "tests/engine/text_sprites.h"

namespace {

using engine::DrawCall;
using engine::Image;

constexpr int kViewW = 40;
constexpr int kViewH = 60;
constexpr double kViewX = 100;
constexpr double kViewY = 200;

// A w x h picture in `colour`, with its first `clear_rows` rows see-through except for a
// speckle, and pixel (hole_x, hole_y) see-through when given.
engine::Sprite picture(const char* name, int w, int h, std::uint32_t colour, int clear_rows, int hole_x = -1,
                       int hole_y = -1) {
  engine::Sprite s;
  s.name = name;
  s.width = w;
  s.height = h;
  Image img{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), colour)};
  for (int y = 0; y < clear_rows; ++y)
    for (int x = 0; x < w; ++x)
      img.pixels[static_cast<std::size_t>(y * w + x)] = (x + y) % 3 == 0 ? colour : 0x00000000u;
  if (hole_x >= 0) img.pixels[static_cast<std::size_t>(hole_y * w + hole_x)] = Image::pack(0, 0, 0, 128);
  s.frames.push_back(std::move(img));
  return s;
}

struct Layer {
  const char* image;
  double y = 0;
  double yscale = 1;
  int extend_rows = 0;
  bool htiled = true;
  bool vtiled = false;
};

struct CoverCase {
  const char* what;
  std::vector<Layer> layers;  // back first
  bool back_cut;              // whether the back layer loses any of its rows
};

const engine::Assets& assets() {
  static engine::Assets a = [] {
    engine::Assets x;
    x.add_sprite(picture("c_back", 16, 20, Image::pack(200, 40, 40, 255), 4));
    x.add_sprite(picture("c_front", 16, 20, Image::pack(40, 200, 40, 255), 6));
    x.add_sprite(picture("c_holed", 16, 20, Image::pack(40, 40, 200, 255), 6, 5, 19));
    x.add_sprite(picture("c_solid", 8, 8, Image::pack(90, 90, 90, 255), 0));
    return x;
  }();
  return a;
}

struct CoverRoom {
  engine::NullAudio audio;
  std::unique_ptr<engine::Room> room;
  explicit CoverRoom(const std::vector<Layer>& layers) {
    engine::RoomDef def;
    def.width = 2000;
    def.height = 2000;
    room = std::make_unique<engine::Room>(def, engine::RoomDeps{&assets(), &audio, ".", nullptr});
    room->start();
    room->set_surface_size(kViewW, kViewH);
    room->set_draw_view(1);
    engine::View& v = room->view(1);
    v.visible = true;
    v.x = kViewX;
    v.y = kViewY;
    v.w = kViewW;
    v.h = kViewH;
    room->backgrounds().color = engine::Color::rgb(10, 20, 30);
    for (std::size_t i = 0; i < layers.size(); ++i) {
      engine::BackgroundLayer& l = room->backgrounds().layer[i + 1];
      l.image = assets().sprite(layers[i].image);
      l.visible = true;
      l.x = 3;
      l.y = layers[i].y;
      l.xscale = 2;
      l.yscale = layers[i].yscale;
      l.extend_rows = layers[i].extend_rows;
      l.htiled = layers[i].htiled;
      l.vtiled = layers[i].vtiled;
    }
  }
};

// The frame as the room draws it, and as every layer drawn whole, back to front, gives it.
Image drawn_by_room(const std::vector<Layer>& layers) {
  CoverRoom r(layers);
  auto canvas = engine::SdlCanvas::offscreen(kViewW, kViewH);
  r.room->set_canvas(canvas.get());
  r.room->run_frame({});
  return canvas->read_pixels();
}

Image drawn_whole(const std::vector<Layer>& layers) {
  CoverRoom r(layers);
  auto canvas = engine::SdlCanvas::offscreen(kViewW, kViewH);
  canvas->begin_frame(kViewW, kViewH, r.room->backgrounds().color);
  canvas->set_offset(kViewX, kViewY);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const engine::BackgroundLayer& l = r.room->backgrounds().layer[i + 1];
    const engine::Sprite& s = *l.image;
    const double w = s.width * l.xscale, h = s.height * l.yscale;
    const double x0 = l.htiled ? l.x - std::ceil((l.x - kViewX) / w) * w : l.x;
    const double y0 = l.vtiled ? l.y - std::ceil((l.y - kViewY) / h) * h : l.y;
    for (double y = y0; y < kViewY + kViewH; y += h) {
      for (double x = x0; x < kViewX + kViewW; x += w) {
        canvas->draw_sprite_part(s, 0, 0, s.width, s.height, x, y, 2, l.yscale);
        if (!l.htiled) break;
      }
      if (!l.vtiled) break;
    }
    if (!l.vtiled && l.extend_rows > 0)
      engine::draw_layer_extension(*canvas, l, x0, y0 + h, kViewX + kViewW, kViewY, kViewY + kViewH);
  }
  return canvas->read_pixels();
}

// The rows the back layer (layer 1) is drawn over, counted in view rows from its top.
double back_layer_bottom(const std::vector<Layer>& layers) {
  CoverRoom r(layers);
  engine::RecordingCanvas canvas(true);
  r.room->set_canvas(&canvas);
  r.room->run_frame({});
  double bottom = -1e9;
  for (const DrawCall& c : canvas.calls_of(DrawCall::Kind::part, layers[0].image))
    bottom = std::max(bottom, c.y + c.height * c.yscale);
  return bottom;
}

TEST(BackgroundCover, AHiddenLayerIsCutOnlyWhereALayerInFrontHidesIt) {
  // The view shows room rows 200..260; the front pictures' opaque feet start 6 rows down.
  const CoverCase cases[] = {
      {"an opaque foot carried on to the bottom", {{"c_back", 190, 1, 1}, {"c_front", 210, 1, 1}}, true},
      {"an opaque foot of a picture scaled twice, with a band laid again and again",
       {{"c_back", 190, 1, 2}, {"c_front", 205, 2, 4}},
       true},
      {"a tiled opaque picture hides everything",
       {{"c_back", 190, 1, 1}, {"c_solid", 0, 1, 0, true, true}},
       true},
      {"one see-through pixel in the front's last row",
       {{"c_back", 190, 1, 1}, {"c_holed", 210, 1, 1}},
       false},
      {"a front that is not repeated across the view",
       {{"c_back", 190, 1, 1}, {"c_front", 210, 1, 1, false}},
       false},
      {"a front at a scale that is not a whole number",
       {{"c_back", 190, 1, 1}, {"c_front", 210, 1.5, 1}},
       false},
      {"a front that ends above the view's bottom", {{"c_back", 190, 1, 1}, {"c_front", 210, 1, 0}}, false},
      {"a front whose carried-on rows are not all opaque",
       {{"c_back", 190, 1, 1}, {"c_front", 210, 1, 16}},
       false},
      {"a front whose foot starts below the view", {{"c_back", 190, 1, 1}, {"c_front", 258, 1, 1}}, false},
  };
  [[maybe_unused]] const test_art::DriverAllocations driver;
  for (const CoverCase& k : cases) {
    const Image got = drawn_by_room(k.layers);
    const Image want = drawn_whole(k.layers);
    ASSERT_EQ(got.pixels.size(), want.pixels.size()) << k.what;
    std::size_t wrong = 0;
    for (std::size_t p = 0; p < got.pixels.size(); ++p) wrong += got.pixels[p] != want.pixels[p];
    EXPECT_EQ(wrong, 0u) << k.what << ": the picture changed";
    const double bottom = back_layer_bottom(k.layers);
    if (k.back_cut) {
      EXPECT_LT(bottom, kViewH) << k.what << ": the hidden part was drawn";
    } else {
      EXPECT_GE(bottom, kViewH) << k.what << ": a part that shows was cut";
    }
  }
}

}  // namespace
