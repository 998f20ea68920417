/*
 * Builds both name lists afresh on each call, joining names written out here with those from the
 * terrain, hazard, roster and audio tables. New entries in those tables are picked up by
 * themselves; the literal names must be kept in step by hand. Repeated names are not filtered out.
 */
#include "runner/asset_manifest.h"

#include "runner/hazards/hazard_art.h"
#include "runner/init_audio.h"
#include "runner/roster.h"
#include "runner/terrain/terrain_art.h"

namespace runner {

std::vector<std::string> required_sprites() {
  std::vector<std::string> out = {"s_font_big",    "s_font_small", "s_font_small_w", "s_logo", "s_zorbel",
                                  "s_zorbel_dead", "s_shadow",     "s_fork",         "s_nofi"};
  for (auto& name : terrain_art::sprite_names()) out.push_back(std::move(name));
  for (auto& name : hazard_art::sprite_names()) out.emplace_back(name);
  // The death sequence, the particle effects and the background looks.
  for (const char* name : {"s_player_ghost", "s_fedora", "s_stash", "s_knife", "s_soda_pop", "s_soul",
                           "s_particle_coin", "s_particle_coal", "s_particle_twinkle", "s_particle_trail",
                           "s_jellybean_face", "s_jellybean_dead_face", "s_fortune_dead"})
    out.emplace_back(name);
  // The range and spelling must match the look layers and layer_image_name, which builds the same
  // names at run time.
  for (int layer = 3; layer <= 7; ++layer) {
    out.push_back("bg_normal_" + std::to_string(layer));
    out.push_back("bg_spooky_" + std::to_string(layer));
    // The festive look hides layer 3 and swaps images only on 4 to 7.
    if (layer >= 4) out.push_back("bg_festive_" + std::to_string(layer));
  }
  out.emplace_back("bg_nyan_4");
  // Every character's running and death sprite (the zombie's body keeps its running one).
  for (const auto& ch : kRoster) {
    out.push_back("s_" + std::string(ch.id));
    if (ch.id != "zombie") out.push_back("s_" + std::string(ch.id) + "_dead");
  }
  return out;
}

std::vector<std::string> required_sounds() {
  std::vector<std::string> out;
  // A slot with an empty default adds no name.
  for (auto s : kSlotDefaults)
    if (!s.empty()) out.emplace_back(s);
  out.insert(out.end(), kNamedSounds.begin(), kNamedSounds.end());
  out.emplace_back("snd_nyan_music");
  return out;
}

}  // namespace runner
