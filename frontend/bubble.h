#pragma once
// The notification bubble `s_nofi` with a short label in the small font: the speech bubble
// that a button carries above itself, and the toast banner's bubble. Frames: 0 the left
// cap, 1 a slice of the middle (stretched under the text), 2 the right cap, 3 the pointer.

#include <string_view>

#include "engine/core/room.h"
#include "engine/gfx/canvas.h"

namespace frontend {

inline constexpr double kBubbleScale = 4;

// The width of a label in the small font at the bubble's scale (px).
double label_width(const engine::Room& room, std::string_view label);

// A button's speech bubble: it ends just right of the button at (x, y), grows to the left
// with the label and points down at the button.
void draw_button_bubble(engine::Canvas& canvas, const engine::Room& room, double x, double y,
                        std::string_view label);

// The toast banner's bubble, centred on `xx` with its baseline at `yy`; no pointer.
void draw_toast_bubble(engine::Canvas& canvas, const engine::Room& room, double xx, double yy,
                       std::string_view label);

}  // namespace frontend
