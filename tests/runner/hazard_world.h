#pragma once
// The flat world for the hazard tests: a run under way with the runner standing on the
// start floor (held in place unless a test lets it run), pieces placed by hand.

#include <string>

#include "runner/obj_game.h"
#include "runner/obj_player.h"
#include "runner/streaming.h"
#include "tests/support/flat_world.h"

namespace hazard_test {

using runner::row_y;

class HazardWorld : public zh_test::FlatWorld {
 public:
  // `still`: the runner stops where it stands, so the world neither scrolls nor streams.
  explicit HazardWorld(bool still = true, std::string character = "zorbel")
      : FlatWorld(std::move(character)) {
    ctl().screen.game_mode = runner::mode_run;
    if (still) hold_runner();
    audio().clear_log();
  }

  void hold_runner() { runner().run_speed = 0; }
};

}  // namespace hazard_test
