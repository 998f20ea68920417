#include "runner/asset_manifest.h"

#include "runner/init_audio.h"
#include "runner/terrain/terrain_art.h"

namespace runner {

std::vector<std::string> required_sprites() {
  std::vector<std::string> out = {"s_font_big",    "s_font_small", "s_font_small_w", "s_logo", "s_zorbel",
                                  "s_zorbel_dead", "s_shadow",     "s_fork",         "s_nofi"};
  for (auto& name : terrain_art::sprite_names()) out.push_back(std::move(name));
  return out;
}

std::vector<std::string> required_sounds() {
  std::vector<std::string> out;
  for (auto s : kSlotDefaults)
    if (!s.empty()) out.emplace_back(s);
  out.insert(out.end(), kNamedSounds.begin(), kNamedSounds.end());
  return out;
}

}  // namespace runner
