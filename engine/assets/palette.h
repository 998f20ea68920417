#pragma once
// The game's one palette: every sprite row names its colours by a one-character code.
// "." is always transparent; "-" means "leave the pixel below" in overlays; "#" starts a
// comment, so none of the three can name a colour.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/color.h"

namespace engine {

class Palette {
 public:
  static constexpr char kTransparent = '.';
  static constexpr char kKeep = '-';

  struct Entry {
    char code = 0;
    std::string name;
    Color color;
    std::uint8_t alpha = 255;
  };

  // Adds a colour; returns false when the code or the name is taken or the code is reserved.
  bool add(Entry e);
  static bool is_reserved(char code) { return code == kTransparent || code == kKeep || code == '#'; }
  // A code usable as a colour: printable ASCII, not blank, not reserved.
  static bool is_code_char(char code) { return code > ' ' && code < 0x7F && !is_reserved(code); }

  bool has(char code) const;
  // Transparent (0) for "." and for unknown codes.
  std::uint32_t rgba(char code) const;
  const Entry* entry(char code) const;
  const Entry* find(std::string_view name) const;
  std::optional<Color> color(std::string_view name) const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
  std::array<int, 128> index_ = make_empty_index();

  static constexpr std::array<int, 128> make_empty_index() {
    std::array<int, 128> a{};
    a.fill(-1);
    return a;
  }
};

// Parses a palette file: one colour a line, "CODE NAME RRGGBB" or "CODE NAME RRGGBBAA"
// (hexadecimal). Adds into `palette`; throws AssetError with the file and line.
void parse_palette(const std::string& path, std::string_view text, Palette& palette);

}  // namespace engine
