#pragma once
// The course as the runner meets it, built from chunk grids laid side by side: the solid
// pieces, the solid fill tiles that stop the runner 32 px ahead, and everything that costs
// a life. World x is 32 px per column with column 0 of the first segment centred at 0;
// y is the room's (row r centred at 850 + 32 r).

#include <cstdint>
#include <string>
#include <vector>

#include "chunks/grid.h"
#include "proof/shapes.h"
#include "runner/room_layout.h"
#include "runner/streaming.h"

namespace proof {

// The room's own geometry.
inline constexpr double kColumn = runner::kColumnWidth;
inline constexpr double kRowTop = runner::kRowTop;
inline constexpr double kRoomHeight = runner::kRoomHeight;
inline constexpr double kRoomWidth = runner::kRoomWidth;
inline constexpr double kRunnerScreenX = runner::kRunnerX;  // where the runner stands in the room
inline constexpr double row_y(int row) {
  return kRowTop + kColumn * row;
}

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

struct Cannon {
  int kind;
  double x, y;
};

// A leaper that leaps when the runner comes near (kind 39); the other kind leaps on its
// own from the moment it is made, which the proof cannot know, so its whole leap is kept
// clear instead.
struct Leaper {
  double x, y;
};

// A stretch of the course: a chunk, or the ground of a joint before or after the chunks.
struct Segment {
  std::string name;  // the chunk, or empty for joint ground
  Grid grid;
  int first_column = 0;  // world column of the grid's column 0
};

class SimWorld {
 public:
  // The segments stand side by side at their own first columns.
  SimWorld(std::vector<Segment> segments, const ShapeTable& shapes);

  int first_column() const { return first_; }
  int end_column() const { return first_ + static_cast<int>(solid_.size()); }  // one past the last
  const std::vector<Segment>& segments() const { return segments_; }

  // A solid piece overlaps the box.
  bool solid(const Box& b) const;
  // A solid fill tile covers the point.
  bool fill_at(double px, double py) const;
  // Something that costs a life overlaps the box (bullets aside).
  bool lethal(const Box& b) const;
  const std::vector<Cannon>& cannons() const { return cannons_; }
  const std::vector<Leaper>& leapers() const { return leapers_; }
  // A leap marker or a solid piece overlaps the box: what stops a leaper's rise.
  bool marker_or_solid(const Box& b) const;
  // The runner's box about its origin.
  const Shape& runner_shape() const { return runner_; }

 private:
  bool solid_cell(int col, int row) const;
  void add_lethal(Box b);

  std::vector<Segment> segments_;
  int first_ = 0;
  std::vector<std::uint32_t> solid_;                           // per column, bit r for row r
  std::vector<std::vector<std::pair<double, double>>> fills_;  // per column, y spans
  std::vector<std::vector<Box>> lethal_;                       // per column, boxes reaching into it
  std::vector<Cannon> cannons_;
  std::vector<Leaper> leapers_;
  std::vector<Box> markers_;
  Shape runner_;
};

// The ground a joint of `height` runs on: its canonical joint column. At 480 with
// `start_floor` set it is the game's own start column (the title's floor).
Grid joint_ground(int height, int columns, bool start_floor = false);

// The y the runner stands at on the floor of a joint height.
double standing_y(int height);

}  // namespace proof
