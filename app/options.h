#pragma once
// The game's command line (the headless harness and the window).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Shot {
  long long frame = 0;
  std::filesystem::path file;
};

struct Options {
  bool headless = false;
  std::optional<long long> frames;
  // Where the saves go; the user's data folder when not given (see default_save_folder).
  std::optional<std::filesystem::path> workdir;
  std::optional<std::uint64_t> seed;
  std::optional<double> now;  // date value of frame 0
  int display_w = 540;
  int display_h = 960;
  std::optional<std::filesystem::path> input;
  std::optional<std::filesystem::path> trace;
  std::optional<std::filesystem::path> dump;
  std::vector<Shot> shots;
  bool online = false;
  std::vector<std::string> chain;
};

// The options of `args` (without the program name), or the one-line reason they are bad.
// "--option value" and "--option=value" mean the same.
struct ParseResult {
  std::optional<Options> options;
  std::string error;
  bool help = false;  // --help or -h: print usage() and stop
};
ParseResult parse_options(const std::vector<std::string>& args);

// The options, one line each, for --help.
std::string usage();

// The save folder of a start without --workdir: "zorbel-hop" in $XDG_DATA_HOME, else in
// ~/.local/share; nullopt when neither variable names an absolute folder. Either argument
// may be null (the variable is not set).
std::optional<std::filesystem::path> default_save_folder(const char* xdg_data_home, const char* home);

// Parses "WxH" with both sides from 1 to 16384.
bool parse_size(const std::string& text, int& w, int& h);

}  // namespace app
