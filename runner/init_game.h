#pragma once
// The start-up's first call (world seed, first floor, counters, fonts, roster and the save
// files by one of three roads) and the runner's two saving scripts.

namespace runner {

class obj_game;

// A tutorial run that reaches this many metres ends the tutorial for good.
inline constexpr double kTutorialDistance = 20;

// First call of the controller's create event, at every room start.
void init_game(obj_game& g);
// Saves the coin count and mirrors it in the carrier.
void ini_score(obj_game& g);
// The end-of-run save: coins, best distance, deaths, the next first chunk and the tutorial
// flag; posts the best and the distance achievements when signed in and online.
void ini_death(obj_game& g);

}  // namespace runner
