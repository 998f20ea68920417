#pragma once
// What the runner can touch, as the game itself shapes it: the collision box of every
// lethal piece a chunk places, the bullets the cannons fire (their box and velocity), the
// box a leaper sweeps as it turns. The boxes are read from the game's own object types at
// start-up, so the proof follows whatever masks the pieces are given; a type the game does
// not have yet gets a stand-in and is reported as provisional.

#include <map>
#include <string>
#include <vector>

#include "proof/terms.h"

namespace proof {

// A box relative to an object's origin, half-open like the engine's.
struct Shape {
  double left = 0, top = 0, right = 0, bottom = 0;
};

struct Gun {
  Shape bullet;
  double vx = 0, vy = 0;  // px per frame
  double muzzle_dy = 0;   // the bullet starts this far below the cannon's origin (negative: above)
  Shape trigger;          // the runner entering this box fires the cannon once
};

struct ShapeTable {
  Shape runner;                          // the runner's own box
  std::map<int, Shape> lethal;           // by kind: liquids, spikes, poppers, mines, leapers
  Shape leaper_turning;                  // the leaper's box over every angle of its leap
  std::vector<Shape> leaper_by_turn;     // its box after each turn of 18 degrees, from upright
  Shape marker;                          // the leap marker's box
  std::map<int, Gun> guns;               // by cannon kind
  std::vector<std::string> provisional;  // object types the game does not have yet
};

// Read once from the game's types; the same table for the whole process.
const ShapeTable& game_shapes();

}  // namespace proof
