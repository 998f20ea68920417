#pragma once
// The two save files: their names, first-start contents, the checks every value read from
// them passes, and loading for a change. A missing or unreadable file is rebuilt on its own
// from its first-start values (an unreadable one is moved aside first), so losing one file
// never costs the progress kept in the other.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "chunks/chunk.h"
#include "engine/data/map.h"
#include "engine/data/store_writer.h"
#include "engine/random/random.h"

namespace runner::save {

inline constexpr std::string_view kSettingsFile = "settingdata.dat";
inline constexpr std::string_view kCharFile = "chardata.dat";
inline constexpr std::array<int, 5> kJointHeights = {224, 352, 480, 608, 736};
inline constexpr int kTutorialEnd = 480;
inline constexpr int kTutorialVariant = 999;
// The ranges of the values read back. Coins, metres and deaths stay far beyond any play and
// exact in every type the game keeps them in; a payday pays no more than a video answer may
// (the amount tables stay below 200 coins); dates run from the calendar's start
// (1899-12-30) to the end of the year 9999.
inline constexpr double kMaxCount = 999'999'999;
inline constexpr int kMaxAmount = 10'000;
inline constexpr double kLastDate = 2958466;

// The settings file of a first start (18 keys; "online_hi" and "rate" come later).
engine::ds::Map first_start_settings(double now, engine::Random& rng);
// The character file of a first start: "c" 0, the default character 1, the rest 0.
engine::ds::Map first_start_characters();
// Five piggy-bank amounts, each drawn from its range and rounded.
std::array<int, 5> draw_amounts(engine::Random& rng, const std::array<std::array<double, 2>, 5>& ranges);
extern const std::array<std::array<double, 2>, 5> kFirstAmountRanges;
extern const std::array<std::array<double, 2>, 5> kLapsedAmountRanges;
std::string amounts_text(const std::array<int, 5>& amounts);
// The five amounts of a "ds" text, or nullopt when it does not read back as five whole
// numbers from 0 to kMaxAmount.
std::optional<std::array<int, 5>> read_amounts(const engine::ds::Map& m);

enum class FileState { kept, created, replaced };
// Makes a file's first-start contents; called only when they are needed, since the settings
// file's draws its piggy-bank amounts from the gameplay generator.
using FreshMap = std::function<engine::ds::Map()>;
// Makes sure a readable file stands at `path`, writing `fresh()` when it is missing and
// moving an unreadable one aside before writing `fresh()` (through `writer`).
FileState ensure(engine::ds::StoreWriter& writer, const std::filesystem::path& path, const FreshMap& fresh);
// Loads a file for a change. A file that cannot be read is moved aside and `fresh()` is used
// in its place, so the change that follows still lands.
engine::ds::Map load(const std::filesystem::path& path, const FreshMap& fresh);
// The two files loaded for a change, with their first-start contents as the fallback.
engine::ds::Map load_settings(const std::filesystem::path& path, double now, engine::Random& rng);
engine::ds::Map load_characters(const std::filesystem::path& path);
// Saves without waiting for the disk: `writer` writes the file on its own thread, trying once
// more when a save fails, and each failure is said on standard error (the old file then
// stands). Every load sees the new contents from now on.
void store(engine::ds::StoreWriter& writer, const std::filesystem::path& path, const engine::ds::Map& m);
// Deletes a save file, and any save of it still on its way. False with the reason in `error`
// when something is left at `path`.
bool remove(const std::filesystem::path& path, std::string& error);

// Checked readers: a value that is missing, not a number or out of range reads as its
// first-start value.
double read_count(const engine::ds::Map& m, std::string_view key);  // 0 to kMaxCount, else 0
// Whether `key` holds a count in range (a record that is absent at first start).
bool has_count(const engine::ds::Map& m, std::string_view key);
int read_flag(const engine::ds::Map& m, std::string_view key, int fallback);  // 0 or 1
int read_int(const engine::ds::Map& m, std::string_view key, int lo, int hi, int fallback);
double read_date(const engine::ds::Map& m, std::string_view key, double fallback);  // 0 to kLastDate
// The first chunk's end height and variant ("e", "v"); the tutorial chunk when they name
// no chunk that `library` holds.
std::pair<int, int> read_first_chunk(const engine::ds::Map& m, const chunks::ChunkLibrary& library);

}  // namespace runner::save
