#pragma once
// The sixteen sound slots: every game sound but a handful of named ones plays by its role's
// slot, so a character can replace sounds for the length of a run.

#include <array>
#include <string_view>

#include "runner/controller_state.h"

namespace runner {

class obj_game;

enum Slot : int {
  sound_coin = 0,
  sound_jump = 1,
  sound_death = 2,
  sound_ghost = 3,
  sound_shot = 4,
  sound_explosion = 5,
  sound_spare_6 = 6,
  sound_spare_7 = 7,
  sound_music = 8,
  sound_title_button = 9,
  sound_popper = 10,
  sound_leap = 11,
  sound_splash = 12,
  sound_click = 13,
  sound_spare_14 = 14,
  sound_offer_chime = 15,
};

// The default sound of each slot by asset name; empty for the run music, which no ordinary
// character has.
extern const std::array<std::string_view, kSoundSlots> kSlotDefaults;
// The sounds played by name, not through a slot.
extern const std::array<std::string_view, 7> kNamedSounds;

inline constexpr int kSlotPriority = 2;
inline constexpr int kMusicPriority = 1;

// Fills the controller's slots with their defaults.
void init_audio(obj_game& g);
// Plays the sound a slot holds once at the slot priority; an empty slot plays nothing.
void play_slot(obj_game& g, int slot);

}  // namespace runner
