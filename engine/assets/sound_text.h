#pragma once
// The sound files: "sound" blocks of synthesis parameters (one or more voices) and "music"
// blocks of note tracks, read into parameters for the synthesiser.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth.h"

namespace engine::sound_text {

struct Parsed {
  synth::SoundParams params;
  std::string path;
  int line = 0;
};

// Every block of one sound file; throws AssetError with the file and line.
std::vector<Parsed> parse(const std::string& path, std::string_view text);

}  // namespace engine::sound_text
