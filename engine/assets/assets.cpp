/*
 * Turns the embedded text assets into a library of sprites and sounds looked up by name.
 * Assets::parse sorts the sources by extension, then handles palettes, sprites and sounds in that
 * order. Sprite definitions from all files gather in one place before any of them becomes pixels.
 * Sounds are checked at once but stored as recipes, not samples.
 */
#include "engine/assets/assets.h"

#include "engine/assets/sound_text.h"
#include "engine/assets/sprite_text.h"
#include "engine/assets/text_reader.h"

namespace engine {

namespace {

enum class Kind { palette, sprites, sounds };

Kind kind_of(const AssetSource& src) {
  auto ends_with = [&](std::string_view ext) {
    return src.path.size() >= ext.size() &&
           src.path.compare(src.path.size() - ext.size(), ext.size(), ext) == 0;
  };
  if (ends_with(".pal")) return Kind::palette;
  if (ends_with(".spr")) return Kind::sprites;
  if (ends_with(".snd")) return Kind::sounds;
  throw AssetError(asset_text::located(src.path, 1, "unknown kind of asset (expected .pal, .spr or .snd)"));
}

}  // namespace

Assets Assets::parse(const std::vector<AssetSource>& sources) {
  Assets assets;
  std::vector<Kind> kinds;
  kinds.reserve(sources.size());
  // Classing every source first makes a wrong extension fail before anything is parsed.
  for (const AssetSource& src : sources) kinds.push_back(kind_of(src));

  // Colours first: every sprite row is checked against them as it is read.
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (kinds[i] == Kind::palette) parse_palette(sources[i].path, sources[i].text, assets.palette_);
  }

  // Shared by all sprite files: the parser stores the names a definition refers to without looking
  // them up, so they may come from a later file.
  sprite_text::Library lib;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (kinds[i] == Kind::sprites) sprite_text::parse(sources[i].path, sources[i].text, assets.palette_, lib);
  }
  for (const sprite_text::CodeSprite& cs : sprite_text::build(lib)) {
    assets.add_sprite(sprite_text::to_sprite(cs, assets.palette_));
  }

  std::map<std::string, std::string, std::less<>> where;  // sound name -> "path:line"
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (kinds[i] != Kind::sounds) continue;
    for (const sound_text::Parsed& p : sound_text::parse(sources[i].path, sources[i].text)) {
      // emplace leaves an existing entry alone, so `it` still tells where the first definition
      // stands. Without this test add_sound would silently replace the earlier sound.
      auto [it, fresh] = where.emplace(p.params.name, p.path + ":" + std::to_string(p.line));
      if (!fresh) {
        throw AssetError(asset_text::located(
            p.path, p.line, "sound '" + p.params.name + "' is already defined at " + it->second));
      }
      const std::size_t frames = synth::frames(p.params);
      if (frames == 0 || !synth::audible(p.params)) {
        throw AssetError(asset_text::located(p.path, p.line, "sound '" + p.params.name + "' makes no sound"));
      }
      // Rendered when first played: a sound nobody plays costs nothing at start-up.
      Sound s;
      s.name = p.params.name;
      s.sample_rate = synth::kSampleRate;
      // The parameters are captured by copy because `p` dies with the parsed list, before the
      // sound is played.
      s.set_recipe([params = p.params] { return synth::render(params).samples; }, frames);
      assets.add_sound(std::move(s));
    }
  }
  return assets;
}

// The library owns the sprite; the pointer dangles once add_sprite replaces that name.
const Sprite* Assets::sprite(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second.get();
}

const Sound* Assets::sound(std::string_view name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : it->second.get();
}

std::vector<std::string> Assets::sprite_names() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  for (const auto& [name, s] : sprites_) names.push_back(name);
  return names;
}

std::vector<const Image*> Assets::images() const {
  std::vector<const Image*> all;
  for (const auto& [name, s] : sprites_)
    for (const Image& frame : s->frames) all.push_back(&frame);
  return all;
}

std::vector<std::string> Assets::sound_names() const {
  std::vector<std::string> names;
  names.reserve(sounds_.size());
  for (const auto& [name, s] : sounds_) names.push_back(name);
  return names;
}

void Assets::add_sprite(Sprite s) {
  // Copied before the move below, which leaves s.name unspecified.
  std::string name = s.name;
  sprites_[name] = std::make_unique<Sprite>(std::move(s));
}

void Assets::add_sound(Sound s) {
  std::string name = s.name;
  sounds_[name] = std::make_unique<Sound>(std::move(s));
}

}  // namespace engine
