#include "engine/world/tiles.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

// Side of the square cells of a layer's point index, in layer pixels: one cell per tile
// for the usual 32-pixel tiles.
constexpr double kCellSize = 32;
// A tile wider or taller than this many cells sits on a short list searched in full
// instead of in every cell it touches.
constexpr std::int64_t kMaxCellsPerTile = 64;
// Tiles far out of any room stay searchable without overflowing the cell numbers.
constexpr double kIndexedRange = 1e9;
// Tile edges and the points tested against them both come from sums of the world scroll;
// a point this close to an edge counts as lying on it, so a point at a tile's corner is
// covered even when the two sums differ in their last digits.
constexpr double kEdgeTolerance = 1e-6;

std::int64_t cell_of(double v) {
  return static_cast<std::int64_t>(std::floor(v / kCellSize));
}

std::int64_t cell_key(std::int64_t cx, std::int64_t cy) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(cx) << 32) ^
                                   (static_cast<std::uint64_t>(cy) & 0xFFFFFFFFu));
}

}  // namespace

struct TileLayers::Layer {
  struct Entry {
    TileId id = kNoTile;
    bool live = true;
    const Sprite* sheet = nullptr;
    int left = 0, top = 0, width = 0, height = 0;
    // Position as added, and the layer's shift at that moment: the tile now stands at
    // (x, y) + (shift now - shift then), exactly where it was added until the layer moves.
    double x = 0, y = 0;
    double shift_x0 = 0, shift_y0 = 0;
    double xscale = 1, yscale = 1;
    bool big = false;
    std::int64_t cx0 = 0, cy0 = 0, cx1 = -1, cy1 = -1;  // indexed cells, inclusive
  };

  double shift_x = 0, shift_y = 0;
  std::vector<Entry> entries;  // ascending id, removed ones kept until compaction
  std::size_t live = 0;
  std::unordered_map<std::int64_t, std::vector<TileId>> cells;
  std::vector<TileId> big;
  int walking = 0;  // nested each() calls in progress: entries must not move

  Entry* entry(TileId id) {
    auto it = std::lower_bound(entries.begin(), entries.end(), id,
                               [](const Entry& e, TileId v) { return e.id < v; });
    return it != entries.end() && it->id == id && it->live ? &*it : nullptr;
  }
  const Entry* entry(TileId id) const { return const_cast<Layer*>(this)->entry(id); }

  double world_x(const Entry& e) const { return e.x + (shift_x - e.shift_x0); }
  double world_y(const Entry& e) const { return e.y + (shift_y - e.shift_y0); }

  Tile tile(const Entry& e, int depth) const {
    Tile t;
    t.id = e.id;
    t.sheet = e.sheet;
    t.left = e.left;
    t.top = e.top;
    t.width = e.width;
    t.height = e.height;
    t.x = world_x(e);
    t.y = world_y(e);
    t.depth = depth;
    t.xscale = e.xscale;
    t.yscale = e.yscale;
    return t;
  }

  // The tile's covered span along one axis, from its corner and its scaled size.
  static void span(double corner, double size, double& lo, double& hi) {
    lo = std::min(corner, corner + size);
    hi = std::max(corner, corner + size);
  }

  bool covers(const Entry& e, double px, double py) const {
    double x0, x1, y0, y1;
    span(world_x(e), e.width * e.xscale, x0, x1);
    span(world_y(e), e.height * e.yscale, y0, y1);
    return x0 - kEdgeTolerance <= px && px < x1 - kEdgeTolerance && y0 - kEdgeTolerance <= py &&
           py < y1 - kEdgeTolerance;
  }

  void index(Entry& e) {
    double x0, x1, y0, y1;
    // Layer-local coordinates: where the tile would stand with the layer unshifted.
    span(e.x - e.shift_x0, e.width * e.xscale, x0, x1);
    span(e.y - e.shift_y0, e.height * e.yscale, y0, y1);
    if (!(x1 > x0 && y1 > y0)) {
      // Covers no point: not indexed at all.
      e.big = false;
      e.cx0 = e.cy0 = 0;
      e.cx1 = e.cy1 = -1;
      return;
    }
    const bool in_range = std::abs(x0) < kIndexedRange && std::abs(x1) < kIndexedRange &&
                          std::abs(y0) < kIndexedRange && std::abs(y1) < kIndexedRange;
    if (in_range) {
      e.cx0 = cell_of(x0);
      e.cy0 = cell_of(y0);
      e.cx1 = static_cast<std::int64_t>(std::ceil(x1 / kCellSize)) - 1;
      e.cy1 = static_cast<std::int64_t>(std::ceil(y1 / kCellSize)) - 1;
    }
    e.big = !in_range || (e.cx1 - e.cx0 + 1) * (e.cy1 - e.cy0 + 1) > kMaxCellsPerTile;
    if (e.big) {
      big.push_back(e.id);
      return;
    }
    for (std::int64_t cy = e.cy0; cy <= e.cy1; ++cy) {
      for (std::int64_t cx = e.cx0; cx <= e.cx1; ++cx) cells[cell_key(cx, cy)].push_back(e.id);
    }
  }

  static void erase_id(std::vector<TileId>& v, TileId id) {
    auto it = std::find(v.begin(), v.end(), id);
    if (it != v.end()) v.erase(it);
  }

  void unindex(const Entry& e) {
    if (e.big) {
      erase_id(big, e.id);
      return;
    }
    for (std::int64_t cy = e.cy0; cy <= e.cy1; ++cy) {
      for (std::int64_t cx = e.cx0; cx <= e.cx1; ++cx) {
        auto it = cells.find(cell_key(cx, cy));
        if (it == cells.end()) continue;
        erase_id(it->second, e.id);
        if (it->second.empty()) cells.erase(it);
      }
    }
  }

  void kill(Entry& e) {
    unindex(e);
    e.live = false;
    --live;
    compact();
  }

  void compact() {
    if (walking > 0) return;
    const std::size_t dead = entries.size() - live;
    if (dead < 32 || dead < live) return;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.live; }),
                  entries.end());
  }

  TileId find(double px, double py) const {
    TileId best = kNoTile;
    auto consider = [&](TileId id) {
      if (id <= best) return;
      const Entry* e = entry(id);
      if (e && covers(*e, px, py)) best = id;
    };
    for (TileId id : big) consider(id);
    const double lx = px - shift_x;
    const double ly = py - shift_y;
    if (std::abs(lx) < kIndexedRange && std::abs(ly) < kIndexedRange) {
      // A point within the tolerance of a cell border may belong to a tile of the next cell.
      for (std::int64_t cy = cell_of(ly - kEdgeTolerance); cy <= cell_of(ly + kEdgeTolerance); ++cy) {
        for (std::int64_t cx = cell_of(lx - kEdgeTolerance); cx <= cell_of(lx + kEdgeTolerance); ++cx) {
          auto it = cells.find(cell_key(cx, cy));
          if (it == cells.end()) continue;
          for (TileId id : it->second) consider(id);
        }
      }
    }
    return best;
  }
};

void TileLayers::LayerDeleter::operator()(Layer* l) const {
  delete l;
}

TileLayers::Layer* TileLayers::layer(int depth) {
  auto it = layers_.find(depth);
  return it == layers_.end() ? nullptr : it->second.get();
}

const TileLayers::Layer* TileLayers::layer(int depth) const {
  auto it = layers_.find(depth);
  return it == layers_.end() ? nullptr : it->second.get();
}

TileLayers::Layer& TileLayers::layer_or_add(int depth) {
  auto& slot = layers_[depth];
  if (!slot) slot.reset(new Layer);
  return *slot;
}

TileId TileLayers::add(const Sprite& sheet, int left, int top, int w, int h, double x, double y, int depth) {
  Layer& l = layer_or_add(depth);
  Layer::Entry& e = l.entries.emplace_back();
  e.id = next_id_++;
  e.sheet = &sheet;
  e.left = left;
  e.top = top;
  e.width = w;
  e.height = h;
  e.x = x;
  e.y = y;
  e.shift_x0 = l.shift_x;
  e.shift_y0 = l.shift_y;
  l.index(e);
  ++l.live;
  depth_of_.emplace(e.id, depth);
  return e.id;
}

bool TileLayers::exists(TileId id) const {
  return depth_of_.count(id) != 0;
}

std::optional<Tile> TileLayers::get(TileId id) const {
  auto it = depth_of_.find(id);
  if (it == depth_of_.end()) return std::nullopt;
  const Layer* l = layer(it->second);
  const Layer::Entry* e = l ? l->entry(id) : nullptr;
  if (!e) return std::nullopt;
  return l->tile(*e, it->second);
}

void TileLayers::set_scale(TileId id, double xscale, double yscale) {
  auto it = depth_of_.find(id);
  if (it == depth_of_.end()) return;
  Layer* l = layer(it->second);
  Layer::Entry* e = l ? l->entry(id) : nullptr;
  if (!e) return;
  l->unindex(*e);
  e->xscale = xscale;
  e->yscale = yscale;
  l->index(*e);
}

void TileLayers::set_sheet(TileId id, const Sprite& sheet) {
  auto it = depth_of_.find(id);
  if (it == depth_of_.end()) return;
  Layer* l = layer(it->second);
  if (Layer::Entry* e = l ? l->entry(id) : nullptr) e->sheet = &sheet;
}

void TileLayers::remove(TileId id) {
  auto it = depth_of_.find(id);
  if (it == depth_of_.end()) return;
  Layer* l = layer(it->second);
  depth_of_.erase(it);
  if (Layer::Entry* e = l ? l->entry(id) : nullptr) l->kill(*e);
}

TileId TileLayers::find(int depth, double px, double py) const {
  const Layer* l = layer(depth);
  return l ? l->find(px, py) : kNoTile;
}

void TileLayers::shift(int depth, double dx, double dy) {
  if (Layer* l = layer(depth)) {
    l->shift_x += dx;
    l->shift_y += dy;
  }
}

void TileLayers::clear_depth(int depth) {
  Layer* l = layer(depth);
  if (!l) return;
  for (Layer::Entry& e : l->entries) {
    if (!e.live) continue;
    depth_of_.erase(e.id);
    e.live = false;
  }
  l->live = 0;
  l->cells.clear();
  l->big.clear();
  if (l->walking == 0) l->entries.clear();
}

void TileLayers::clear() {
  // Layers stay in place (emptied), so a walk over one of them may clear everything.
  for (auto& [depth, l] : layers_) clear_depth(depth);
  depth_of_.clear();
}

int TileLayers::remove_if(int depth, const std::function<bool(const Tile&)>& pred) {
  Layer* l = layer(depth);
  if (!l) return 0;
  int removed = 0;
  ++l->walking;
  const std::size_t n = l->entries.size();
  for (std::size_t i = 0; i < n && i < l->entries.size(); ++i) {
    Layer::Entry& e = l->entries[i];
    if (!e.live || !pred(l->tile(e, depth))) continue;
    // `pred` may have changed the layer; look the entry up again by index.
    Layer::Entry& now = l->entries[i];
    if (!now.live) continue;
    depth_of_.erase(now.id);
    l->kill(now);
    ++removed;
  }
  --l->walking;
  l->compact();
  return removed;
}

int TileLayers::count() const {
  return static_cast<int>(depth_of_.size());
}

int TileLayers::count(int depth) const {
  const Layer* l = layer(depth);
  return l ? static_cast<int>(l->live) : 0;
}

std::vector<int> TileLayers::depths() const {
  std::vector<int> out;
  for (const auto& [depth, l] : layers_) {
    if (l->live > 0) out.push_back(depth);
  }
  return out;
}

namespace {

// The walk of each() and each_touching(): the live tiles of `l` that `keep` takes, oldest
// first. The layer's storage is tidied afterwards.
template <class Layer, class Keep>
void walk(Layer& l, int depth, Keep keep, const std::function<void(const Tile&)>& f) {
  ++l.walking;
  const std::size_t n = l.entries.size();
  for (std::size_t i = 0; i < n && i < l.entries.size(); ++i) {
    const auto& e = l.entries[i];
    if (e.live && keep(e)) f(l.tile(e, depth));
  }
  --l.walking;
  // Removals during the walk left their entries behind; tidy up now that none moves.
  l.compact();
}

}  // namespace

void TileLayers::each(int depth, const std::function<void(const Tile&)>& f) const {
  auto it = layers_.find(depth);
  if (it == layers_.end()) return;
  walk(
      *it->second, depth, [](const Layer::Entry&) { return true; }, f);
}

void TileLayers::each_touching(int depth, double x0, double y0, double x1, double y1,
                               const std::function<void(const Tile&)>& f) const {
  auto it = layers_.find(depth);
  if (it == layers_.end()) return;
  const Layer& l = *it->second;
  walk(
      *it->second, depth,
      [&](const Layer::Entry& e) {
        const double x = l.world_x(e), y = l.world_y(e);
        return e.sheet && !(x + e.width * e.xscale < x0 || x > x1 || y + e.height * e.yscale < y0 || y > y1);
      },
      f);
}

}  // namespace engine
