#pragma once
// Line-by-line reading of the text assets: a word that begins with "#" starts a comment
// (so the sharp of a note such as "F#4" is no comment), blank lines are skipped, every
// other line is split into whitespace-separated tokens. Every failure names the
// file and the line, so an artist can find the mistake at once.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::asset_text {

struct Line {
  int number = 0;
  std::vector<std::string> tokens;
};

class Reader {
 public:
  Reader(std::string path, std::string_view text);

  const std::string& path() const { return path_; }
  bool done() const { return next_ >= lines_.size(); }
  // The next line without consuming it; only valid when !done().
  const Line& peek() const { return lines_[next_]; }
  const Line& next() { return lines_[next_++]; }
  // The number of the last line of the file, for "not closed" messages.
  int last_line() const { return last_line_; }

  [[noreturn]] void fail(int line, const std::string& message) const;
  [[noreturn]] void fail(const Line& line, const std::string& message) const { fail(line.number, message); }

  // Numbers of a line, checked: finite, fully spelled, inside [lo, hi].
  double number(const Line& line, std::size_t index, std::string_view what, double lo, double hi) const;
  int integer(const Line& line, std::size_t index, std::string_view what, int lo, int hi) const;
  // Fails unless the line has between `lo` and `hi` tokens.
  void expect_tokens(const Line& line, std::size_t lo, std::size_t hi, std::string_view usage) const;

 private:
  std::string path_;
  std::vector<Line> lines_;
  std::size_t next_ = 0;
  int last_line_ = 1;
};

// "path:line: message", the one form every asset error takes.
std::string located(std::string_view path, int line, std::string_view message);
// A token quoted for a message; bytes that do not print are shown as \xNN.
std::string quoted(std::string_view token);
// Names of sprites and sounds: letters, digits and "_", not empty.
bool is_name(std::string_view token);

}  // namespace engine::asset_text
