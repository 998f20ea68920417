#pragma once
// The sprite files: plain sprites drawn as rows of palette codes, sprites derived from
// others (re-coloured, mirrored…), and blob sets generated from a fill and edge trims.
// Parsing only checks what one file can tell; building resolves names across files.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/code_image.h"
#include "engine/assets/palette.h"
#include "engine/gfx/sprite.h"

namespace engine::sprite_text {

inline constexpr int kMaxSide = 256;          // pixels, either way
inline constexpr int kMaxFrames = 512;        // per sprite
inline constexpr long kMaxPixels = 1L << 22;  // per sprite, all frames together

struct MapRef {
  std::vector<std::pair<char, char>> pairs;
  std::vector<std::string> names;  // colour maps defined with "colormap"
};

// A transform of one frame, or of every frame when it stands on a line of its own.
struct Op {
  enum class Kind { mirror, flip, shift, map, outline, shadow };
  Kind kind = Kind::mirror;
  int line = 0;
  int dx = 0, dy = 0;
  char code = '.';
  bool round = false;
  MapRef map;
};

// One step of a plain sprite, in file order.
struct Step {
  enum class Kind { frame, copy, ops };
  Kind kind = Kind::frame;
  int line = 0;
  CodeImage image;  // frame
  int source = 0;   // copy: the frame copied
  std::vector<Op> ops;
};

struct Part {
  bool set = false;
  int line = 0;
  CodeImage image;
};

// Corner parts are indexed by the bit number of the blob corner: ur, dr, dl, ul.
enum CornerIndex { kUr = 0, kDr = 1, kDl = 2, kUl = 3 };

struct BlobDef {
  std::string like;
  int like_line = 0;
  Part fill;  // rows; or, with fill_sprite, a window of another sprite's first frame
  std::string fill_sprite;
  int fill_x = 0, fill_y = 0;
  Part top, bottom, left, right;
  std::array<Part, 4> corner;  // both edges beside it exposed
  std::array<Part, 4> notch;   // both edges beside it solid, the diagonal not
};

struct Definition {
  enum class Kind { sprite, derive, blob };
  Kind kind = Kind::sprite;
  std::string name;
  std::string path;
  int line = 0;
  int width = 0, height = 0;  // sprite and blob
  std::optional<std::pair<double, double>> origin;
  bool origin_center = false;
  std::optional<MaskRect> mask;
  std::vector<Step> steps;  // sprite
  std::string from;         // derive
  std::vector<Op> ops;      // derive
  BlobDef blob;             // blob
};

struct ColorMapDef {
  std::string name;
  std::string path;
  int line = 0;
  std::vector<std::pair<char, char>> pairs;
};

struct Library {
  std::vector<Definition> defs;
  std::vector<ColorMapDef> maps;
};

// Adds the definitions of one sprite file; throws AssetError with the file and line.
void parse(const std::string& path, std::string_view text, const Palette& palette, Library& out);

// A built sprite still in palette codes.
struct CodeSprite {
  std::string name;
  int width = 0, height = 0;
  double xorigin = 0, yorigin = 0;
  MaskRect mask;
  std::vector<CodeImage> frames;
};

// Builds every definition (names unique, derivations resolved); throws AssetError.
std::vector<CodeSprite> build(const Library& lib);
Sprite to_sprite(const CodeSprite& cs, const Palette& palette);

// The 47 frames of a blob set from its resolved description (used by build).
std::vector<CodeImage> blob_frames(int width, int height, const BlobDef& def, const CodeImage& fill);

}  // namespace engine::sprite_text
