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
  std::filesystem::path workdir = ".";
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
struct ParseResult {
  std::optional<Options> options;
  std::string error;
};
ParseResult parse_options(const std::vector<std::string>& args);

// Parses "WxH" with both sides from 1 to 16384.
bool parse_size(const std::string& text, int& w, int& h);

}  // namespace app
