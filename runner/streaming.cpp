#include "runner/streaming.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "runner/game.h"
#include "runner/kinds.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"
#include "runner/save_files.h"
#include "runner/world/obj_move.h"

namespace runner {

namespace {

using chunks::Cell;

constexpr int kFirstRow = 1;
constexpr int kLastRow = 30;
constexpr int kDirtKind = 12;
constexpr int kStoneKind = 17;
// The variants that the chain draws from; the tutorial chunk has a variant of its own.
constexpr int kFirstVariant = 1;
constexpr int kLastVariant = 4;

// Object types the recorder treats as empty where they cover a cell.
constexpr std::array<std::string_view, 3> kRecordedEmpty = {"obj_fish", "obj_fish_1", "obj_hi_banner"};
constexpr std::string_view kUnrecordedSpike = "obj_cornchip_spike";

std::optional<engine::TypeId> type_named(std::string_view name) {
  return engine::TypeRegistry::get().find(name);
}

// Reads a whole number at pos and moves pos past it. A failed read, overflow included, gives -1
// and leaves pos alone. from_chars accepts a minus sign, so callers refuse every negative result.
int number_of(std::string_view s, std::size_t& pos) {
  int v = 0;
  auto [ptr, ec] = std::from_chars(s.data() + pos, s.data() + s.size(), v);
  if (ec != std::errc()) return -1;
  pos = static_cast<std::size_t>(ptr - s.data());
  return v;
}

Cell to_cell(const std::optional<engine::ds::Value>& v) {
  if (!v) return chunks::kCellRecordedEmpty;
  return static_cast<Cell>(v->number_or(chunks::kCellRecordedEmpty));
}

bool chain_holds(const engine::ds::List& chain, const std::string& name) {
  return chain.find(engine::ds::Value(name)).has_value();
}

}  // namespace

// The order is a priority: back_read lets a later match overwrite an earlier one, so a cell
// holding both kind 12 and kind 13 is recorded as 13.
const std::array<int, 35> kCatalogueScan = {12, 20, 17, 43, 44, 45, 47, 48, 49,  // 1
                                            21, 23,                              // 2
                                            25, 46,                              // 3
                                            26, 27, 28, 30,                      // 4
                                            35, 36, 37, 38,                      // 5
                                            31, 32, 50, 51,                      // 6
                                            33,                                  // 7
                                            69, 70, 34,                          // 8
                                            13, 18, 14, 15, 16, 19};             // 10

std::string chunk_name(int start, int end, int variant) {
  return "level_" + std::to_string(start) + "_" + std::to_string(end) + "_" + std::to_string(variant);
}

// The whole name must fit: "level_480_352_2" gives 480, 352 and 2, while "level_480_352_2x" is
// refused because text is left after the variant.
std::optional<ChunkName> parse_chunk_name(std::string_view name) {
  constexpr std::string_view kPrefix = "level_";
  if (name.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  std::size_t pos = kPrefix.size();
  ChunkName n;
  n.start = number_of(name, pos);
  if (n.start < 0 || pos >= name.size() || name[pos++] != '_') return std::nullopt;
  n.end = number_of(name, pos);
  if (n.end < 0 || pos >= name.size() || name[pos++] != '_') return std::nullopt;
  n.variant = number_of(name, pos);
  if (n.variant < 0 || pos != name.size()) return std::nullopt;
  return n;
}

void init_block_list(Streaming& s) {
  // The catalogue is fixed data; resolving its types once here keeps the recorder's probes
  // cheap.
  s.block_types.clear();
  for (int kind : kCatalogueScan) s.block_types.push_back(kind_type(kind).value_or(engine::kNoType));
}

void init_creator(Streaming& s) {
  s.creator.fill(chunks::kCellUnset);
  s.creator_b.fill(chunks::kCellUnset);
  s.creator[kStartTopRow] = kDirtKind;
  s.creator[kStartStoneRow] = kStoneKind;
}

namespace {

// The library's names of variants 1 to 4 that start at `start`, or at any height.
std::vector<std::string> held_names(const chunks::ChunkLibrary& library, std::optional<int> start) {
  std::vector<std::string> out;
  for (int from : save::kJointHeights) {
    if (start && from != *start) continue;
    for (int end : save::kJointHeights) {
      for (int variant = kFirstVariant; variant <= kLastVariant; ++variant) {
        std::string name = chunk_name(from, end, variant);
        if (library.find(name)) out.push_back(std::move(name));
      }
    }
  }
  return out;
}

const std::string& pick(const std::vector<std::string>& names, engine::Random& rng) {
  return names[static_cast<std::size_t>(rng.irandom(static_cast<int>(names.size()) - 1))];
}

}  // namespace

std::string draw_chunk_name(const engine::ds::List& chain, const chunks::ChunkLibrary& library,
                            engine::Random& rng, int start) {
  std::vector<std::string> held, free;
  for (std::string& name : held_names(library, start))
    (chain_holds(chain, name) ? held : free).push_back(std::move(name));
  if (!free.empty()) return pick(free, rng);
  if (!held.empty()) {
    // Every name of this height is in the chain: take the one that comes up soonest.
    std::size_t best = chain.size();
    std::string earliest = held.front();
    for (const auto& name : held) {
      auto at = chain.find(engine::ds::Value(name));
      if (at && *at < best) best = *at, earliest = name;
    }
    return earliest;
  }
  // Nothing starts at this height: a step in the ground beats a course that never moves on.
  if (const auto any = held_names(library, std::nullopt); !any.empty()) return pick(any, rng);
  // An empty library: nothing can be drawn, and the start column streams on.
  return chunk_name(start, start, kFirstVariant);
}

ChunkName draw_first_chunk(const chunks::ChunkLibrary& library, engine::Random& rng) {
  const auto names = held_names(library, kFirstChunkStart);
  if (names.empty()) return {kFirstChunkStart, save::kTutorialEnd, save::kTutorialVariant};
  return *parse_chunk_name(pick(names, rng));
}

namespace {

// Draws the chain's next name and appends it.
void extend_chain(Streaming& s, const chunks::ChunkLibrary& library, engine::Random& rng) {
  std::string name = draw_chunk_name(s.level_list, library, rng, s.last_start_level);
  s.level_list.push_back(name);
  if (auto parsed = parse_chunk_name(name)) s.last_start_level = parsed->end;
}

}  // namespace

void init_levels(Streaming& s, const std::vector<std::string>& prefix, const chunks::ChunkLibrary& library,
                 engine::Random& rng) {
  // The history starts empty and the chain is drawn afresh at every room start.
  std::string first = prefix.empty() ? chunk_name(kFirstChunkStart, s.end_level, s.v) : prefix.front();
  s.level_list.push_back(first);
  s.current_level = first;
  auto parsed = parse_chunk_name(first);
  s.last_start_level = parsed ? parsed->end : s.end_level;
  for (std::size_t i = 1; i < prefix.size() && static_cast<int>(s.level_list.size()) < Streaming::list_size;
       ++i) {
    s.level_list.push_back(prefix[i]);
    if (auto p = parse_chunk_name(prefix[i])) s.last_start_level = p->end;
  }
  while (static_cast<int>(s.level_list.size()) < Streaming::list_size) extend_chain(s, library, rng);
}

void print_block(engine::Room& room, const Streaming& s, bool tutorial) {
  const obj_player* p = runner_of(room);
  const bool right = !p || p->run_direction == 1;
  for (int r = 0; r < chunks::kRows; ++r) {
    const Cell cell =
        right ? s.creator[static_cast<std::size_t>(r)] : s.creator_b[static_cast<std::size_t>(r)];
    if (!chunks::creates_object(cell)) continue;
    if (right && cell == kCoinKind && !tutorial) {
      // Two coins in five are kept outside the tutorial, drawn afresh at each emission.
      static constexpr int kKeep[] = {1, 0, 1, 0, 0};
      if (kKeep[room.rng().irandom(4)] == 0) continue;
    }
    create_kind(room, cell, right ? room.width() : kReplayX, row_y(r));
  }
}

void back_read(engine::Room& room, Streaming& s) {
  static const std::vector<engine::TypeId> empty_types = [] {
    std::vector<engine::TypeId> out;
    for (auto n : kRecordedEmpty)
      if (auto t = type_named(n)) out.push_back(*t);
    return out;
  }();
  const auto spike_exception = type_named(kUnrecordedSpike);
  // Everything whose shape crosses the recorder's line, found once for the whole column:
  // reading a cell removes only the movers of that cell's row, and nothing moves meanwhile.
  struct Standing {
    const engine::Instance* inst;
    engine::Box box;
    bool empty = false;  // the recorder takes its cells for empty ones
    int scan = -1;       // the last catalogue entry it belongs to
  };
  std::vector<Standing> standing;
  for (const engine::Instance* i : room.all()) {
    if (spike_exception && i->type() == *spike_exception) continue;
    auto b = i->bbox();
    if (!b || !(b->left <= kRecordX && kRecordX < b->right)) continue;
    Standing st{i, *b};
    for (auto t : empty_types) st.empty = st.empty || i->is_a(t);
    for (std::size_t k = 0; k < kCatalogueScan.size(); ++k) {
      const engine::TypeId t = s.block_types[k];
      if (t != engine::kNoType && i->is_a(t)) st.scan = static_cast<int>(k);
    }
    standing.push_back(st);
  }
  // The movers that leave with the column, row by row, each row in creation order.
  std::array<std::vector<obj_move*>, kLastRow + 1> leaving;
  room.each<obj_move>([&](obj_move& m) {
    if (m.x > kRecordX) return;
    const double r = (m.y - kRowTop) / kColumnWidth;
    if (!(r > kFirstRow - 1 && r < kLastRow + 1)) return;
    const long row = std::lround(r);
    if (row < kFirstRow || row > kLastRow || row_y(static_cast<int>(row)) != m.y) return;
    leaving[static_cast<std::size_t>(row)].push_back(&m);
  });
  for (int r = kLastRow; r >= kFirstRow; --r) {
    const double py = row_y(r);
    auto& cell = s.back_output[static_cast<std::size_t>(r)];
    // Every cell starts afresh, so a column dropped at a page turn never leaks on.
    cell = 0;
    bool covered = false, excluded = false;
    int scan = -1;
    for (const Standing& st : standing) {
      // The movers of the rows read before are gone.
      if (!st.inst->alive() || !st.box.contains(kRecordX, py)) continue;
      covered = true;
      excluded = excluded || st.empty;
      scan = std::max(scan, st.scan);
    }
    if (covered && !excluded && scan >= 0) cell = kCatalogueScan[static_cast<std::size_t>(scan)];
    for (obj_move* m : leaving[static_cast<std::size_t>(r)]) {
      if (m->alive()) room.destroy(*m);
    }
  }
  if (s.back_count <= kPageColumns - 1) {
    for (int r = kLastRow; r >= kFirstRow; --r) {
      s.back_list.push(s.back_output[static_cast<std::size_t>(r)]);
      s.back_output[static_cast<std::size_t>(r)] = 0;
    }
    ++s.back_count;
  } else {
    s.back_list_preload = s.back_list;
    s.back_list.clear();
    s.back_count = 0;
  }
}

void fore_read(Streaming& s) {
  if (s.fore_count >= 0) {
    for (int r = kFirstRow; r <= kLastRow; ++r)
      s.creator_b[static_cast<std::size_t>(r)] = to_cell(s.back_list.pop());
    --s.fore_count;
  } else {
    // The column replayed last is made once more.
    s.fore_count = kPageColumns - 1;
  }
  if (s.back_list.empty()) {
    s.back_list = s.back_list_preload;
    s.back_list_preload.clear();
  }
}

void print_level(engine::Room& room, Streaming& s, RunProgress& run) {
  Game& host = game(room);
  obj_player* p = runner_of(room);
  if (!p || s.streaming_freed) return;
  // A frame in which the world stood still (blocked, or the runner walking by itself past
  // the history) moves no column and advances no clock.
  const bool still = p->wall || p->walked;
  if (!still && !host.services.platform->paused()) {
    if (p->run_direction == 1) {
      if (s.step != -1) {
        if (s.step == 0) {
          if (auto first = s.level_list.at(0)) s.current_level = first->text();
          s.print = false;
        } else if (s.step == s.case_lenght) {
          if (!s.print) {
            extend_chain(s, *host.chunks, room.rng());
            s.level_list.erase(0);
            s.print = true;
          }
          s.step = 0;
        }
      }
      if (s.clock > 0) {
        --s.clock;
      } else {
        // After running back, the columns still standing beyond the right edge come back on
        // their own: skip one emission for each before creating new ones.
        if (s.step_backward > 0) {
          --s.step_backward;
        } else {
          --s.meter;
          s.step_backward = 0;
          print_block(room, s, run.tut);
        }
        ++s.step;
        back_read(room, s);
        s.clock = Streaming::clock_max;
      }
      if (const chunks::Chunk* chunk = host.chunks->find(s.current_level)) chunk->run(s);
    } else {
      if (s.clock < Streaming::clock_max) {
        ++s.clock;
      } else {
        ++s.step_backward;
        --s.step;
        fore_read(s);
        print_block(room, s, run.tut);
        s.clock = 0;
      }
    }
  }
  if (s.meter == 0) {
    ++run.distance;
    s.meter = Streaming::meter_max;
  }
}

void free_streaming(Streaming& s) {
  s.level_list.clear();
  s.back_list.clear();
  s.back_list_preload.clear();
  s.streaming_freed = true;
}

}  // namespace runner
