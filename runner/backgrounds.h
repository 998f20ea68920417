#pragma once
// The room's background layers: the normal look that every room starts with, and the
// images of the themed looks that the run effects switch to.

#include <string>

#include "engine/core/room.h"

namespace runner {

// The looks that have layer images of their own.
enum class Look { normal, spooky, festive, nyan };

// Layers 3 to 7 carry the looks; 1 and 2 stay empty.
inline constexpr int kFirstLookLayer = 3;
inline constexpr int kLastLookLayer = 7;

inline constexpr engine::Color kSpookyColour = engine::Color::rgb(189, 121, 70);
inline constexpr engine::Color kNightColour = engine::Color::rgb(19, 79, 133);  // festive and nyan

// "bg_<look>_<layer>", e.g. "bg_spooky_5".
std::string layer_image_name(Look look, int layer);
// The image of a layer in a look, or nullptr when the look has none there.
const engine::Sprite* layer_image(const engine::Room& room, Look look, int layer);
// Shows the look's image on the layer; a look without an image there leaves the layer as
// it is.
void show_layer(engine::Room& room, int layer, Look look);
// Whether the layer shows the look's image now.
bool layer_shows(const engine::Room& room, int layer, Look look);

// Sets the normal look of background layers 1 to 7 and the background colour at every room
// start (before any instance is created).
void setup_backgrounds(engine::Room& room);

}  // namespace runner
