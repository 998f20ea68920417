#include "runner/backgrounds.h"

#include "runner/game.h"
#include "runner/room_layout.h"

namespace runner {

namespace {

// Where the layers stand before the runner first moves them. The runner sets the heights
// of layers 1, 4, 5 and 6 every frame from the view's top; the clouds (3) and the bushes
// beside the track (7, whose foot hides behind the start floor at y 1378) keep theirs.
constexpr double kCloudsY = 960;
constexpr double kFarHillsY = 1064;
constexpr double kNearHillsY = 1200;
constexpr double kTreesY = 1200;
constexpr double kBushesY = 1312;

// Below its picture every layer carries on with its bottom rows down to the view's bottom:
// the bushes' layer, in front of the others, with a band of ground that repeats (so the
// low view shows a field, not one flat colour), the hills and trees behind it with their
// last row, the clouds not at all (their bottom is open sky).
constexpr int kGroundBandRows = 16;  // art pixels
constexpr int kLastRow = 1;

constexpr int extend_rows(int layer) {
  switch (layer) {
    case 3:
      return 0;
    case 7:
      return kGroundBandRows;
    default:
      return kLastRow;
  }
}

constexpr double layer_y(int layer) {
  switch (layer) {
    case 3:
      return kCloudsY;
    case 4:
      return kFarHillsY;
    case 5:
      return kNearHillsY;
    case 6:
      return kTreesY;
    default:
      return kBushesY;
  }
}

const char* look_name(Look look) {
  switch (look) {
    case Look::spooky:
      return "spooky";
    case Look::festive:
      return "festive";
    case Look::nyan:
      return "nyan";
    case Look::normal:
      break;
  }
  return "normal";
}

}  // namespace

std::string layer_image_name(Look look, int layer) {
  return std::string("bg_") + look_name(look) + "_" + std::to_string(layer);
}

const engine::Sprite* layer_image(const engine::Room& room, Look look, int layer) {
  return sprite(room, layer_image_name(look, layer));
}

void show_layer(engine::Room& room, int layer, Look look) {
  if (const engine::Sprite* s = layer_image(room, look, layer))
    room.backgrounds().layer[static_cast<std::size_t>(layer)].image = s;
}

bool layer_shows(const engine::Room& room, int layer, Look look) {
  const engine::Sprite* s = layer_image(room, look, layer);
  return s && room.backgrounds().layer[static_cast<std::size_t>(layer)].image == s;
}

void setup_backgrounds(engine::Room& room) {
  engine::Backgrounds& bg = room.backgrounds();
  for (int l = 1; l < kFirstLookLayer; ++l) {
    engine::BackgroundLayer& layer = bg.layer[static_cast<std::size_t>(l)];
    layer.image = nullptr;
    layer.visible = false;
  }
  for (int l = kFirstLookLayer; l <= kLastLookLayer; ++l) {
    engine::BackgroundLayer& layer = bg.layer[static_cast<std::size_t>(l)];
    layer.image = layer_image(room, Look::normal, l);
    layer.visible = layer.image != nullptr;
    layer.x = 0;
    layer.y = layer_y(l);
    layer.htiled = true;
    layer.vtiled = false;
    layer.extend_rows = extend_rows(l);
  }
  bg.color = kSkyColour;
  bg.show_color = true;
}

}  // namespace runner
