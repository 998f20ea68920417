#pragma once
// The keys of the two save files, as they stand on disk. Every read and write of a saved
// value names its key from here, so a search for a key finds every place that touches it.

#include <string_view>

namespace runner::save::key {

// The settings file ("settingdata.dat").
inline constexpr std::string_view score = "score";        // coins held
inline constexpr std::string_view charater = "charater";  // written 0 at a first start, read by nobody
inline constexpr std::string_view hi = "hi";              // best distance, metres
inline constexpr std::string_view com = "com";            // written 0 at a first start, read by nobody
inline constexpr std::string_view tut = "tut";            // 1 while the tutorial is pending
inline constexpr std::string_view pay = "pay";            // the payday schedule step, 0..3
inline constexpr std::string_view spin = "spin";          // spins of the prize reel ever started
inline constexpr std::string_view lock = "lock";          // orientation lock: 0 free, 1 portrait, 2 landscape
inline constexpr std::string_view audio = "audio";        // 1 sound on, 0 off
inline constexpr std::string_view deaths = "deaths";      // deaths over all runs
inline constexpr std::string_view alarm = "alarm";        // payday reminders: 1 on, 0 off
inline constexpr std::string_view first_end = "e";        // end height of the next room's first chunk, px
inline constexpr std::string_view first_variant = "v";    // its variant: 1..4, or 999 for the tutorial chunk
inline constexpr std::string_view video_date = "d";       // end of the rewarded video's cool-down, a date
inline constexpr std::string_view pay_time = "pt";     // date from which the next piggy bank can be claimed
inline constexpr std::string_view pay_date = "pd";     // date the payday streak lapses
inline constexpr std::string_view pay_day = "dn";      // day of the five-day payday streak, 0..4
inline constexpr std::string_view pay_amounts = "ds";  // the five payday amounts, as a list text
inline constexpr std::string_view online_hi = "online_hi";  // best distance already sent to the leaderboard
inline constexpr std::string_view rate = "rate";            // 1 once the player accepted the rate prompt

// The character file ("chardata.dat"): one key per roster identifier (1 owned, 0 not), and
inline constexpr std::string_view selected = "c";  // roster index of the character in use

}  // namespace runner::save::key
