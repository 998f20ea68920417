#pragma once
// Tile layers addressed by depth: rectangles cut from a sheet sprite, laid in the room.
// A lower depth is drawn in front. Layers shift as a whole in constant time, so the world
// scroll costs nothing per tile.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/gfx/sprite.h"

namespace engine {

using TileId = std::int64_t;
inline constexpr TileId kNoTile = -1;

struct Tile {
  TileId id = kNoTile;
  const Sprite* sheet = nullptr;
  int left = 0, top = 0, width = 0, height = 0;  // source area in sheet pixels
  double x = 0, y = 0;                           // room position of the top-left corner
  int depth = 0;
  double xscale = 1, yscale = 1;
};

class TileLayers {
 public:
  // Adds a tile whose source is (left, top, w, h) of `sheet`, its top-left at (x, y).
  TileId add(const Sprite& sheet, int left, int top, int w, int h, double x, double y, int depth);
  bool exists(TileId id) const;
  // A copy of the tile as it stands now (position includes the layer's shift).
  std::optional<Tile> get(TileId id) const;
  void set_scale(TileId id, double xscale, double yscale);
  void set_sheet(TileId id, const Sprite& sheet);
  void remove(TileId id);
  // The tile of layer `depth` that covers the point, or kNoTile. Coverage is half-open:
  // x <= px < x + w * xscale and the same vertically, where a point within a millionth of
  // a pixel of an edge counts as on it (both come from sums of the scroll). When several
  // cover it, the most recently added wins.
  TileId find(int depth, double px, double py) const;
  // Moves every tile of the layer.
  void shift(int depth, double dx, double dy);
  void clear_depth(int depth);
  void clear();
  // Deletes every tile of the layer for which `pred` holds; returns how many went.
  int remove_if(int depth, const std::function<bool(const Tile&)>& pred);

  int count() const;
  int count(int depth) const;
  std::vector<int> depths() const;  // layers holding tiles, back (highest depth) first
  // Visits the tiles of one layer (positions include the layer's shift), oldest first.
  // `f` may add and remove tiles: tiles added during the walk are not visited, removed
  // ones are skipped.
  void each(int depth, const std::function<void(const Tile&)>& f) const;
  // Visits, as each() does, only the tiles with a sheet whose area (corner plus scaled size)
  // reaches into [x0, x1] x [y0, y1], edges included: what a view there can show.
  void each_touching(int depth, double x0, double y0, double x1, double y1,
                     const std::function<void(const Tile&)>& f) const;

 private:
  struct Layer;
  Layer* layer(int depth);
  const Layer* layer(int depth) const;
  Layer& layer_or_add(int depth);

  struct LayerDeleter {
    void operator()(Layer* l) const;
  };
  std::map<int, std::unique_ptr<Layer, LayerDeleter>, std::greater<>> layers_;
  std::unordered_map<TileId, int> depth_of_;
  TileId next_id_ = 1;
};

}  // namespace engine
