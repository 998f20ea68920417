// Zorbel Hop: the window, or the headless harness (see --headless).
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"

namespace {

int play(const std::vector<std::string>& args) {
  app::ParseResult parsed = app::parse_options(args);
  if (parsed.help) {
    std::cout << app::usage();
    return 0;
  }
  if (!parsed.options) {
    std::cerr << "zorbel_hop: " << parsed.error << "\n";
    return 2;
  }
  app::Options& options = *parsed.options;
  if (!options.workdir) {
    options.workdir = app::default_save_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!options.workdir) {
      std::cerr << "zorbel_hop: no save folder (neither XDG_DATA_HOME nor HOME is set): give --workdir\n";
      return 2;
    }
  }
  std::string error;
  auto game = app::GameApp::create(options, error);
  if (!game) {
    std::cerr << "zorbel_hop: " << error << "\n";
    return 2;
  }
  return game->run();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    return play(args);
  } catch (const std::filesystem::filesystem_error& e) {
    // A file the game could not reach, wherever it was met: one line, not an abort.
    std::cerr << "zorbel_hop: " << e.what() << "\n";
    return 2;
  }
}
