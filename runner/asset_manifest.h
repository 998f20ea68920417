#pragma once
// Every sprite and sound name the game can look up. The game refuses to start when one is
// missing, and a test checks the list against the asset library.

#include <string>
#include <vector>

namespace runner {

std::vector<std::string> required_sprites();
std::vector<std::string> required_sounds();

}  // namespace runner
