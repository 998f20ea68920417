// Zorbel Hop: the window, or the headless harness (see --headless).
#include <iostream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"

// Turns the arguments into options, builds the game from them and plays it, returning 2 with a
// message on stderr when either setup step fails and the status of run() otherwise.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::parse_options(args);
  if (!parsed.options) {
    std::cerr << "zorbel_hop: " << parsed.error << "\n";
    return 2;
  }
  std::string error;
  auto game = app::GameApp::create(*parsed.options, error);
  if (!game) {
    std::cerr << "zorbel_hop: " << error << "\n";
    return 2;
  }
  return game->run();
}
