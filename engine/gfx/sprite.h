#pragma once
// Sprite data as loaded from the text assets: frames of straight-alpha RGBA pixels, an
// origin and a collision rectangle that is independent of what is drawn.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  // Row-major pixels, 0xAABBGGRR (byte order R, G, B, A in memory on little-endian).
  std::vector<std::uint32_t> pixels;

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  static constexpr std::uint32_t pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16) | (static_cast<std::uint32_t>(a) << 24);
  }
};

// Collision rectangle in sprite pixels, measured from the sprite's top-left corner;
// half-open: covers left <= px < right, top <= py < bottom.
struct MaskRect {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
};

struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  double xorigin = 0;
  double yorigin = 0;
  std::vector<Image> frames;  // every frame is width x height
  MaskRect mask;

  int frame_count() const { return static_cast<int>(frames.size()); }
};

}  // namespace engine
