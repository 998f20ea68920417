#pragma once
// The selected character's effects on the world while it runs: themes, music, sky and
// particles. Applied in every running frame and undone once at the end of the run.

#include <string_view>

namespace runner {

class obj_game;

inline constexpr std::string_view kNyanCharacter = "nyan";
inline constexpr std::string_view kNyanMusic = "snd_nyan_music";

// The five characters that turn the world spooky, and the five that make it festive.
bool is_spooky_character(std::string_view id);
bool is_festive_character(std::string_view id);

// `on` 1 applies the effect of the character in use (every running frame), 0 undoes it.
void charater_effects(obj_game& g, int on);

}  // namespace runner
