#pragma once
// The 47-frame blob layout of solid terrain: which frame of a blob set a cell shows for
// the solid/empty state of its eight neighbours. A corner neighbour matters only when both
// edges beside it are solid; then an empty corner shows as a notch. The same table serves
// the art generator (frame -> shape) and the tiling (neighbours -> frame).

#include <array>
#include <cstdint>

namespace engine::blob {

// Edge bits: a set bit means the neighbour on that side is solid.
inline constexpr std::uint8_t kUp = 1, kRight = 2, kDown = 4, kLeft = 8;
// Corner bits: a set bit means the diagonal neighbour is solid.
inline constexpr std::uint8_t kUpRight = 1, kDownRight = 2, kDownLeft = 4, kUpLeft = 8;

inline constexpr int kFrameCount = 47;

struct Shape {
  std::uint8_t edges = 0;    // solid edges
  std::uint8_t corners = 0;  // solid corners, only those whose two edges are solid
};

// Frame number -> shape.
inline constexpr std::array<Shape, kFrameCount> kFrames = {{
    {kUp, 0},                                                                     // 0
    {kRight, 0},                                                                  // 1
    {kDown, 0},                                                                   // 2
    {kLeft, 0},                                                                   // 3
    {kUp | kRight, 0},                                                            // 4
    {kRight | kDown, 0},                                                          // 5
    {kDown | kLeft, 0},                                                           // 6
    {kUp | kLeft, 0},                                                             // 7
    {kUp | kRight, kUpRight},                                                     // 8
    {kRight | kDown, kDownRight},                                                 // 9
    {kDown | kLeft, kDownLeft},                                                   // 10
    {kUp | kLeft, kUpLeft},                                                       // 11
    {kUp | kRight | kDown, 0},                                                    // 12
    {kRight | kDown | kLeft, 0},                                                  // 13
    {kUp | kDown | kLeft, 0},                                                     // 14
    {kUp | kRight | kLeft, 0},                                                    // 15
    {kUp | kRight | kDown, kUpRight},                                             // 16
    {kUp | kRight | kDown, kDownRight},                                           // 17
    {kUp | kRight | kDown, kUpRight | kDownRight},                                // 18
    {kRight | kDown | kLeft, kDownRight},                                         // 19
    {kRight | kDown | kLeft, kDownLeft},                                          // 20
    {kRight | kDown | kLeft, kDownRight | kDownLeft},                             // 21
    {kUp | kDown | kLeft, kDownLeft},                                             // 22
    {kUp | kDown | kLeft, kUpLeft},                                               // 23
    {kUp | kDown | kLeft, kDownLeft | kUpLeft},                                   // 24
    {kUp | kRight | kLeft, kUpRight},                                             // 25
    {kUp | kRight | kLeft, kUpLeft},                                              // 26
    {kUp | kRight | kLeft, kUpRight | kUpLeft},                                   // 27
    {kUp | kRight | kDown | kLeft, 0},                                            // 28
    {kUp | kRight | kDown | kLeft, kUpRight},                                     // 29
    {kUp | kRight | kDown | kLeft, kDownRight},                                   // 30
    {kUp | kRight | kDown | kLeft, kDownLeft},                                    // 31
    {kUp | kRight | kDown | kLeft, kUpLeft},                                      // 32
    {kUp | kRight | kDown | kLeft, kUpRight | kDownRight},                        // 33
    {kUp | kRight | kDown | kLeft, kDownRight | kDownLeft},                       // 34
    {kUp | kRight | kDown | kLeft, kDownLeft | kUpLeft},                          // 35
    {kUp | kRight | kDown | kLeft, kUpRight | kUpLeft},                           // 36
    {kUp | kRight | kDown | kLeft, kUpRight | kDownLeft},                         // 37
    {kUp | kRight | kDown | kLeft, kDownRight | kUpLeft},                         // 38
    {kUp | kRight | kDown | kLeft, kUpRight | kDownRight | kDownLeft},            // 39
    {kUp | kRight | kDown | kLeft, kUpRight | kDownRight | kUpLeft},              // 40
    {kUp | kRight | kDown | kLeft, kUpRight | kDownLeft | kUpLeft},               // 41
    {kUp | kRight | kDown | kLeft, kDownRight | kDownLeft | kUpLeft},             // 42
    {kUp | kRight | kDown | kLeft, kUpRight | kDownRight | kDownLeft | kUpLeft},  // 43
    {0, 0},                                                                       // 44
    {kUp | kDown, 0},                                                             // 45
    {kRight | kLeft, 0},                                                          // 46
}};

// The corners that count for a set of solid edges: those with both of their edges solid.
constexpr std::uint8_t counted_corners(std::uint8_t edges) {
  std::uint8_t c = 0;
  if ((edges & kUp) && (edges & kRight)) c |= kUpRight;
  if ((edges & kRight) && (edges & kDown)) c |= kDownRight;
  if ((edges & kDown) && (edges & kLeft)) c |= kDownLeft;
  if ((edges & kLeft) && (edges & kUp)) c |= kUpLeft;
  return c;
}

// The frame for solid edges and solid corners (corners that do not count are ignored).
constexpr int frame_for(std::uint8_t edges, std::uint8_t corners) {
  edges &= kUp | kRight | kDown | kLeft;
  corners &= counted_corners(edges);
  for (int f = 0; f < kFrameCount; ++f) {
    if (kFrames[static_cast<std::size_t>(f)].edges == edges &&
        kFrames[static_cast<std::size_t>(f)].corners == corners) {
      return f;
    }
  }
  return -1;  // unreachable: the table covers every combination
}

// The eight neighbours as bits, clockwise from the one above.
inline constexpr std::uint8_t kNUp = 1, kNUpRight = 2, kNRight = 4, kNDownRight = 8, kNDown = 16,
                              kNDownLeft = 32, kNLeft = 64, kNUpLeft = 128;

constexpr int frame_for_neighbours(std::uint8_t n) {
  std::uint8_t edges = static_cast<std::uint8_t>(((n & kNUp) ? kUp : 0) | ((n & kNRight) ? kRight : 0) |
                                                 ((n & kNDown) ? kDown : 0) | ((n & kNLeft) ? kLeft : 0));
  std::uint8_t corners =
      static_cast<std::uint8_t>(((n & kNUpRight) ? kUpRight : 0) | ((n & kNDownRight) ? kDownRight : 0) |
                                ((n & kNDownLeft) ? kDownLeft : 0) | ((n & kNUpLeft) ? kUpLeft : 0));
  return frame_for(edges, corners);
}

struct Neighbours {
  bool up = false, up_right = false, right = false, down_right = false;
  bool down = false, down_left = false, left = false, up_left = false;
};

constexpr int frame_for(const Neighbours& n) {
  std::uint8_t bits = 0;
  if (n.up) bits |= kNUp;
  if (n.up_right) bits |= kNUpRight;
  if (n.right) bits |= kNRight;
  if (n.down_right) bits |= kNDownRight;
  if (n.down) bits |= kNDown;
  if (n.down_left) bits |= kNDownLeft;
  if (n.left) bits |= kNLeft;
  if (n.up_left) bits |= kNUpLeft;
  return frame_for_neighbours(bits);
}

}  // namespace engine::blob
