#pragma once
// The asset library: sprites and sounds found by name, parsed from the text assets (and
// sounds rendered from their parameters) once per process.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/palette.h"
#include "engine/audio/audio.h"
#include "engine/gfx/sprite.h"

namespace engine {

// A malformed asset: the message names the file and line.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One text asset as the build embeds it. The kind follows the extension: ".pal" palette,
// ".spr" sprites, ".snd" sounds (the formats are described in assets/README.md).
struct AssetSource {
  std::string path;  // e.g. "sprites/s_coin.spr", for messages
  std::string text;
};

class Assets {
 public:
  // Parses every source; throws AssetError on the first malformed one.
  static Assets parse(const std::vector<AssetSource>& sources);

  const Sprite* sprite(std::string_view name) const;
  const Sound* sound(std::string_view name) const;
  bool has_sprite(std::string_view name) const { return sprite(name) != nullptr; }
  bool has_sound(std::string_view name) const { return sound(name) != nullptr; }
  std::vector<std::string> sprite_names() const;
  std::vector<std::string> sound_names() const;
  // Every frame of every sprite, sprite by sprite in name order.
  std::vector<const Image*> images() const;
  // The colours that the sprites were drawn from, by code and by name.
  const Palette& palette() const { return palette_; }

  // Adds or replaces (tests build small libraries by hand).
  void add_sprite(Sprite s);
  void add_sound(Sound s);

 private:
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
  std::map<std::string, std::unique_ptr<Sound>, std::less<>> sounds_;
  Palette palette_;
};

}  // namespace engine
