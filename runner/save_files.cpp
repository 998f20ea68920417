/*
 * Builds, loads, checks and writes the two save files as key-value maps. A change starts from a
 * loaded map, or from first-start contents when loading fails, and ends in a store that hands the
 * map to the writer's thread. Loading judges only whether a file reads as a map. Each value is
 * range-checked later by the reader that fetches it, so one bad value falls back without costing
 * the rest of the file.
 */
#include "runner/save_files.h"
#include "runner/save_keys.h"

#include <cmath>
#include <iostream>
#include <system_error>

#include "engine/data/list.h"
#include "engine/data/store.h"
#include "engine/time/date.h"
#include "runner/roster.h"
#include "runner/streaming.h"

namespace runner::save {

using engine::ds::Map;

namespace {
// A save that fails is tried once more before its change is given up.
constexpr int kSaveAttempts = 2;
}  // namespace

// The ranges rise without overlapping, so a later amount is always larger than an earlier one.
const std::array<std::array<double, 2>, 5> kFirstAmountRanges = {
    {{100, 110}, {115, 120}, {125, 130}, {135, 145}, {150, 170}}};
// Each range lies wholly below its counterpart above, for example 60 to 70 against 100 to 110.
const std::array<std::array<double, 2>, 5> kLapsedAmountRanges = {
    {{60, 70}, {75, 85}, {95, 100}, {105, 110}, {115, 120}}};

// The bounds are whole numbers, so rounding cannot carry an amount outside its range.
std::array<int, 5> draw_amounts(engine::Random& rng, const std::array<std::array<double, 2>, 5>& ranges) {
  std::array<int, 5> out{};
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    // Halves round away from zero.
    out[i] = static_cast<int>(std::round(rng.range(ranges[i][0], ranges[i][1])));
  }
  return out;
}

std::string amounts_text(const std::array<int, 5>& amounts) {
  engine::ds::List l;
  for (int a : amounts) l.push_back(a);
  return l.write();
}

// One bad entry rejects the whole list: 100, 115, 125.5, 140, 160 gives nullopt because of the
// third.
std::optional<std::array<int, 5>> read_amounts(const Map& m) {
  auto text = m.text(key::pay_amounts);
  if (!text) return std::nullopt;
  auto list = engine::ds::List::read(*text);
  if (!list || list->size() != 5) return std::nullopt;
  std::array<int, 5> out{};
  for (std::size_t i = 0; i < 5; ++i) {
    auto n = list->number(i);
    // These tests must precede the cast, since converting a double that int cannot hold is
    // undefined.
    if (!n || !std::isfinite(*n) || *n != std::floor(*n) || *n < 0 || *n > kMaxAmount) return std::nullopt;
    out[i] = static_cast<int>(*n);
  }
  return out;
}

Map first_start_settings(double now, engine::Random& rng) {
  Map m;
  m.set(key::score, 0);
  m.set(key::charater, 0);
  m.set(key::hi, 0);
  m.set(key::com, 0);
  m.set(key::tut, 1);
  m.set(key::pay, 0);
  m.set(key::spin, 0);
  m.set(key::lock, 0);
  m.set(key::audio, 1);
  m.set(key::deaths, 0);
  m.set(key::alarm, 1);
  m.set(key::first_end, kTutorialEnd);
  m.set(key::first_variant, kTutorialVariant);
  m.set(key::video_date, engine::date::inc_minute(now, 1));
  m.set(key::pay_time, now);
  m.set(key::pay_date, engine::date::inc_day(now, 1));
  m.set(key::pay_day, 0);
  // This draw advances the caller's generator, so building these contents needlessly would change
  // later draws.
  m.set(key::pay_amounts, amounts_text(draw_amounts(rng, kFirstAmountRanges)));
  return m;
}

Map first_start_characters() {
  Map m;
  m.set(key::selected, 0);
  for (const auto& ch : kRoster) m.set(ch.id, 0);
  // Must follow the loop, which would otherwise set the default character back to 0.
  m.set(kRoster[0].id, 1);
  return m;
}

// The result tells what was found at the path; a created or replaced file may still be waiting for
// the writer when this returns.
FileState ensure(engine::ds::StoreWriter& writer, const std::filesystem::path& path, const FreshMap& fresh) {
  // Saves of an earlier process that ended before their rename left these behind.
  engine::ds::remove_stale_temporaries(path);
  auto loaded = engine::ds::load_map(path);
  if (loaded.ok()) return FileState::kept;
  const bool was_there = loaded.status == engine::ds::LoadStatus::corrupt;
  if (was_there) engine::ds::move_aside(path);
  store(writer, path, fresh());
  return was_there ? FileState::replaced : FileState::created;
}

// The fallback is not written here: it reaches the disk only if the caller stores the map.
Map load(const std::filesystem::path& path, const FreshMap& fresh) {
  auto loaded = engine::ds::load_map(path);
  if (loaded.ok()) return std::move(loaded.map);
  if (loaded.status == engine::ds::LoadStatus::corrupt) engine::ds::move_aside(path);
  return fresh();
}

Map load_settings(const std::filesystem::path& path, double now, engine::Random& rng) {
  return load(path, [&] { return first_start_settings(now, rng); });
}

Map load_characters(const std::filesystem::path& path) {
  return load(path, first_start_characters);
}

void store(engine::ds::StoreWriter& writer, const std::filesystem::path& path, const Map& m) {
  writer.save(path, m, kSaveAttempts, [](const engine::ds::SaveFailure& f) {
    // A lost save is never silent.
    // One write, so a line said on the writer's thread never mixes with another.
    std::cerr << ("zorbel_hop: " + f.path.string() + " was not saved (" + f.why + ")" +
                  (f.retrying ? "; trying again" : "") + "\n");
  });
}

bool remove(const std::filesystem::path& path, std::string& error) {
  // Dropped before the deletion, or a save still waiting could put the file back afterwards.
  engine::ds::forget_unwritten(path);
  std::error_code ec;
  // A file that is already absent sets no error, so removing it counts as success.
  std::filesystem::remove(path, ec);
  if (ec) error = ec.message();
  return !ec;
}

// Fractions pass, so 12.5 is a count; NaN and infinities do not.
bool has_count(const Map& m, std::string_view key) {
  auto n = m.number(key);
  return n && std::isfinite(*n) && *n >= 0 && *n <= kMaxCount;
}

double read_count(const Map& m, std::string_view key) {
  return has_count(m, key) ? *m.number(key) : 0;
}

// Both bounds are inclusive, and a value outside them is replaced, not clamped: 5 read with bounds
// 0 to 3 and fallback 0 gives 0.
int read_int(const Map& m, std::string_view key, int lo, int hi, int fallback) {
  auto n = m.number(key);
  if (!n || !std::isfinite(*n) || *n != std::floor(*n) || *n < lo || *n > hi) return fallback;
  return static_cast<int>(*n);
}

int read_flag(const Map& m, std::string_view key, int fallback) {
  return read_int(m, key, 0, 1, fallback);
}

double read_date(const Map& m, std::string_view key, double fallback) {
  auto n = m.number(key);
  if (!n || !std::isfinite(*n) || *n < 0 || *n > kLastDate) return fallback;
  return *n;
}

// The two values stand or fall together: if "e" is 352 and "v" is unreadable, "v" becomes 0, and
// unless the library holds that chunk the result is 480 and 999.
std::pair<int, int> read_first_chunk(const Map& m, const chunks::ChunkLibrary& library) {
  const int e = read_int(m, key::first_end, 0, kJointHeights.back(), 0);
  const int v = read_int(m, key::first_variant, 0, kTutorialVariant, 0);
  // Only a chunk the library holds can start a room: any other streams flat ground for ever.
  if (!library.find(chunk_name(kFirstChunkStart, e, v))) return {kTutorialEnd, kTutorialVariant};
  return {e, v};
}

}  // namespace runner::save
