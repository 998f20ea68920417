#pragma once
// The selected character's effects on the world while it runs: themes, music, sky and
// particles. Applied in every running frame and undone once at the end of the run.

namespace runner {

class obj_game;

// `on` 1 applies the effect of the character in use (every running frame), 0 undoes it.
void charater_effects(obj_game& g, int on);

}  // namespace runner
