#pragma once
// The characters a chunk file draws its grid with: one character per cell, one per object
// kind a chunk may place, plus the two shown for the space a fill covers. README.md in this
// folder shows the same table for authors.

#include <array>
#include <optional>
#include <string_view>

#include "chunks/chunk.h"

namespace chunks {

struct Glyph {
  char symbol;
  Cell kind;
  std::string_view meaning;
};

// Kinds a chunk may place, with -4 for the empty cell first.
inline constexpr std::array<Glyph, 33> kGlyphs = {{
    {'.', kCellNone, "empty"},
    {'G', 12, "ground top (fills its column with dirt below)"},
    {'B', 13, "dry dirt block: edges, faces, steps, tops of masses"},
    {'U', 14, "dirt underside of a raised mass"},
    {'W', 15, "wet dirt cap"},
    {'P', 16, "dirt strip: pool beds (fills its column below)"},
    {'S', 17, "stone line (fills its column with stone below)"},
    {'H', 18, "stone wall"},
    {'V', 19, "stone underside of a ceiling or overhang"},
    {'=', 20, "platform strip"},
    {'w', 21, "water surface (the pool below it is water)"},
    {'L', 23, "lava surface (the pool below it is lava)"},
    {'o', 25, "coin"},
    {'v', 26, "spike hanging under a solid"},
    {'<', 27, "spike on a left face"},
    {'^', 28, "spike on a floor"},
    {'>', 30, "spike on a right face"},
    {'{', 31, "cannon firing left"},
    {'}', 32, "cannon firing right"},
    {'\\', 50, "cannon firing up and left"},
    {'/', 51, "cannon firing up and right"},
    {'*', 33, "floating mine"},
    {'!', 34, "leap marker"},
    {'A', 35, "popper on a floor"},
    {'[', 36, "popper on a left face"},
    {'Y', 37, "popper hanging under a solid"},
    {']', 38, "popper on a right face"},
    {'f', 39, "leaper (kind 39)"},
    {'F', 40, "leaper (kind 40)"},
    {'X', 43, "block of kind 43"},
    {'#', 44, "second-family block"},
    {'i', 45, "inset of kind 45 in a second-family mass"},
    {'j', 47, "inset of kind 47 in a second-family mass"},
}};

// Shown by the formatter over empty cells; read back as empty.
inline constexpr char kSolidFillSymbol = ':';
inline constexpr char kLiquidBodySymbol = '~';

inline std::optional<Cell> kind_of_symbol(char c) {
  for (const Glyph& g : kGlyphs)
    if (g.symbol == c) return g.kind;
  return std::nullopt;
}

inline std::optional<char> symbol_of_kind(Cell kind) {
  for (const Glyph& g : kGlyphs)
    if (g.kind == kind) return g.symbol;
  return std::nullopt;
}

}  // namespace chunks
