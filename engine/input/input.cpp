/*
 * Translates between keys and their names through one table indexed by enum value, so the table
 * must keep the order of Key.
 */
#include "engine/input/input.h"

#include <array>

namespace engine {

namespace {
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::count)> kKeyNames = {
    "space", "f6", "s", "r", "d", "escape"};
}

std::optional<Key> key_from_name(std::string_view name) {
  for (std::size_t i = 0; i < kKeyNames.size(); ++i) {
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  }
  return std::nullopt;
}

std::string_view key_name(Key k) {
  return kKeyNames[static_cast<std::size_t>(k)];
}

}  // namespace engine
