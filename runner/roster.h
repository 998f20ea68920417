#pragma once
// The forty playable characters: identifiers in their fixed order (the selection is saved
// as an index into it, so the order is part of the save format) and their titles.

#include <array>
#include <string>
#include <string_view>

namespace runner {

inline constexpr int kRosterSize = 40;

struct Character {
  std::string_view id;
  std::string_view title;  // "#" breaks the line
};

// In roster order; never reorder.
extern const std::array<Character, kRosterSize> kRoster;

// The roster's identifiers into `c` and its length into `c_length`.
void init_charaters(std::array<std::string, kRosterSize>& c, int& c_length);

// "LOCKED", or the title of `id` when it is one of the forty.
void charater_names(std::string_view id, std::string& name);

// The roster index of `id`, or -1.
int roster_index(std::string_view id);

}  // namespace runner
