/*
 * Turns palette text into colours that can be looked up by code or by name. parse_palette checks
 * each line and reports what is wrong with it, then hands the colour to Palette::add, which
 * appends it to a list and notes its position in a table indexed by code. Lookups by code go
 * through that table, while names are searched one by one. Pointers handed out point into the
 * list, so a later add may invalidate them.
 */
#include "engine/assets/palette.h"

#include "engine/assets/text_reader.h"
#include "engine/gfx/sprite.h"

namespace engine {

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads "RRGGBB" or "RRGGBBAA"; false when it is neither.
bool parse_hex(std::string_view s, std::uint8_t (&out)[4]) {
  if (s.size() != 6 && s.size() != 8) return false;
  // Six digits leave this opaque alpha in place, eight overwrite it; "FF8000" gives 255, 128, 0
  // and 255.
  out[3] = 255;
  for (std::size_t i = 0; i < s.size(); i += 2) {
    int hi = hex_digit(s[i]);
    int lo = hex_digit(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return true;
}

}  // namespace

bool Palette::add(Entry e) {
  if (!is_code_char(e.code) || has(e.code) || find(e.name) != nullptr) return false;
  // is_code_char has limited the code to 33..126, so it fits the 128-slot table; the position is
  // the list's size before the push.
  index_[static_cast<std::size_t>(e.code)] = static_cast<int>(entries_.size());
  entries_.push_back(std::move(e));
  return true;
}

bool Palette::has(char code) const {
  return entry(code) != nullptr;
}

const Palette::Entry* Palette::entry(char code) const {
  auto c = static_cast<unsigned char>(code);
  // -1 marks a code without a colour; codes above 127 have no slot.
  if (c >= index_.size() || index_[c] < 0) return nullptr;
  return &entries_[static_cast<std::size_t>(index_[c])];
}

std::uint32_t Palette::rgba(char code) const {
  const Entry* e = entry(code);
  if (e == nullptr) return 0;
  return Image::pack(e->color.r, e->color.g, e->color.b, e->alpha);
}

const Palette::Entry* Palette::find(std::string_view name) const {
  for (const Entry& e : entries_) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

std::optional<Color> Palette::color(std::string_view name) const {
  if (const Entry* e = find(name)) return e->color;
  return std::nullopt;
}

void parse_palette(const std::string& path, std::string_view text, Palette& palette) {
  asset_text::Reader in(path, text);
  while (!in.done()) {
    const asset_text::Line& line = in.next();
    in.expect_tokens(line, 3, 3, "CODE NAME RRGGBB");
    const std::string& code = line.tokens[0];
    if (code.size() != 1) in.fail(line, "colour code " + asset_text::quoted(code) + " must be one character");
    if (!Palette::is_code_char(code[0])) {
      in.fail(line, "colour code " + asset_text::quoted(code) + " is reserved or does not print");
    }
    if (palette.has(code[0])) in.fail(line, "colour code " + asset_text::quoted(code) + " is already used");
    const std::string& name = line.tokens[1];
    if (!asset_text::is_name(name)) in.fail(line, "bad colour name " + asset_text::quoted(name));
    if (palette.find(name) != nullptr)
      in.fail(line, "colour name " + asset_text::quoted(name) + " is already used");
    std::uint8_t rgba[4];
    if (!parse_hex(line.tokens[2], rgba)) {
      in.fail(line, "bad colour " + asset_text::quoted(line.tokens[2]) + ", expected RRGGBB or RRGGBBAA");
    }
    // The checks above cover each reason add has to refuse, so its result is not needed.
    palette.add({code[0], name, Color::rgb(rgba[0], rgba[1], rgba[2]), rgba[3]});
  }
}

}  // namespace engine
