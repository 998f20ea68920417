#pragma once
// The game's particle effects, each made by its script in the caller's context.

namespace runner {

class obj_game;

// The coin burst of a paid video, from the top edge of the view.
void start_video_coin_burst(obj_game& g, double coins);
// Frees the video's coin burst at room end.
void end_video_coin_burst(obj_game& g);

}  // namespace runner
