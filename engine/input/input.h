#pragma once
// What the player did in one frame: the pointer (first touch or left mouse button) and the
// keys, as press and release edges plus what is held.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Key : std::uint8_t { space, f6, s, r, d, escape, count };

std::optional<Key> key_from_name(std::string_view name);
std::string_view key_name(Key k);

struct FrameInput {
  // Pointer position in display (window) pixels.
  double pointer_x = 0;
  double pointer_y = 0;
  bool pointer_pressed = false;   // went down this frame
  bool pointer_released = false;  // went up this frame
  bool pointer_held = false;      // down at the end of this frame
  std::array<bool, static_cast<std::size_t>(Key::count)> key_pressed{};
  std::array<bool, static_cast<std::size_t>(Key::count)> key_released{};
  std::array<bool, static_cast<std::size_t>(Key::count)> key_held{};

  bool pressed(Key k) const { return key_pressed[static_cast<std::size_t>(k)]; }
  bool released(Key k) const { return key_released[static_cast<std::size_t>(k)]; }
  bool held(Key k) const { return key_held[static_cast<std::size_t>(k)]; }
};

}  // namespace engine
