/*
 * Maps sound slots to default assets, loads them into the controller's table and plays them by
 * slot number.
 */
#include "runner/init_audio.h"

#include "runner/game.h"
#include "runner/obj_game.h"

namespace runner {

// The position is the slot number, so the order must follow Slot: entry 11 belongs to sound_leap.
const std::array<std::string_view, kSoundSlots> kSlotDefaults = {
    "sound_coin",         "sound_jump",    "sound_death",
    "sound_ghost",        "sound_shot",    "sound_explosion",
    "sound_spare_6",      "sound_spare_7", "",
    "sound_title_button", "sound_popper",  "sound_leap",
    "sound_splash",       "sound_click",   "sound_spare_14",
    "sound_offer_chime"};

const std::array<std::string_view, 7> kNamedSounds = {
    "snd_money_shake", "snd_ui_tick", "snd_gong", "ui_yay", "snd_o_well", "snd_ui_100", "snd_ui_update"};

void init_audio(obj_game& g) {
  // An empty name leaves a null slot, which play_slot passes over.
  for (std::size_t i = 0; i < kSlotDefaults.size(); ++i)
    g.sounds.audio[i] = kSlotDefaults[i].empty() ? nullptr : sound(g.room(), kSlotDefaults[i]);
}

void play_slot(obj_game& g, int slot) {
  // Checked before the cast, which would turn a negative slot into a huge index.
  if (slot < 0 || slot >= kSoundSlots) return;
  if (const engine::Sound* s = g.sounds.audio[static_cast<std::size_t>(slot)])
    g.room().audio().play(*s, kSlotPriority, false);
}

}  // namespace runner
