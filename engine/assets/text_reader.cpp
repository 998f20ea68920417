/*
 * Splits a text asset into numbered lines of tokens and offers checked access to them. The
 * constructor does all the splitting at once; afterwards only the read position moves. Lines
 * without tokens are dropped, so callers may read the first token of a line they get. The checks
 * report through fail, which throws an AssetError with path and line in front.
 */
#include "engine/assets/text_reader.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/assets/assets.h"

namespace engine::asset_text {

namespace {

bool is_blank(char c) {
  // The carriage return counts as blank, so files with Windows line ends give the same tokens.
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Prints a limit such as 512 as "512", where std::to_string would add six decimals.
std::string format_number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

Reader::Reader(std::string path, std::string_view text) : path_(std::move(path)) {
  int number = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    // Counted before blank lines are dropped, so the numbers match what an editor shows.
    ++number;
    std::string_view raw = text.substr(pos, end - pos);
    Line line{number, {}};
    std::size_t i = 0;
    while (i < raw.size()) {
      while (i < raw.size() && is_blank(raw[i])) ++i;
      // Tested only where a token would begin, so "a#b" stays one token while a pixel row starting
      // with "#" is lost as a comment.
      if (i < raw.size() && raw[i] == '#') break;  // a comment runs to the end of the line
      std::size_t start = i;
      while (i < raw.size() && !is_blank(raw[i])) ++i;
      if (i > start) line.tokens.emplace_back(raw.substr(start, i - start));
    }
    if (!line.tokens.empty()) lines_.push_back(std::move(line));
    if (end == text.size()) break;
    pos = end + 1;
  }
  last_line_ = number;
}

void Reader::fail(int line, const std::string& message) const {
  throw AssetError(located(path_, line, message));
}

double Reader::number(const Line& line, std::size_t index, std::string_view what, double lo,
                      double hi) const {
  if (index >= line.tokens.size()) fail(line, "missing " + std::string(what));
  const std::string& token = line.tokens[index];
  double value = 0;
  const char* first = token.data();
  const char* last = token.data() + token.size();
  // from_chars accepts a minus but no plus, so the plus is skipped by hand.
  if (first != last && *first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // Parsing must use up the token, which refuses "12px". from_chars also reads "nan", and that
  // would slip through the range test below because both comparisons are false.
  if (ec != std::errc() || ptr != last || !std::isfinite(value)) {
    fail(line, "bad number " + quoted(token) + " for " + std::string(what));
  }
  if (value < lo || value > hi) {
    fail(line, std::string(what) + " " + quoted(token) + " is outside " + format_number(lo) + " to " +
                   format_number(hi));
  }
  return value;
}

int Reader::integer(const Line& line, std::size_t index, std::string_view what, int lo, int hi) const {
  if (index >= line.tokens.size()) fail(line, "missing " + std::string(what));
  const std::string& token = line.tokens[index];
  int value = 0;
  const char* first = token.data();
  const char* last = token.data() + token.size();
  if (first != last && *first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // "3.5" stops at the point and is refused; a value too big for int is reported here too, not as
  // out of range.
  if (ec != std::errc() || ptr != last)
    fail(line, "bad whole number " + quoted(token) + " for " + std::string(what));
  if (value < lo || value > hi) {
    fail(line,
         std::string(what) + " " + token + " is outside " + std::to_string(lo) + " to " + std::to_string(hi));
  }
  return value;
}

// The directive word counts as a token, so "size 8 8" has three.
void Reader::expect_tokens(const Line& line, std::size_t lo, std::size_t hi, std::string_view usage) const {
  if (line.tokens.size() < lo || line.tokens.size() > hi) fail(line, "expected: " + std::string(usage));
}

std::string located(std::string_view path, int line, std::string_view message) {
  std::string out(path);
  out += ':';
  out += std::to_string(line);
  out += ": ";
  out += message;
  return out;
}

std::string quoted(std::string_view token) {
  constexpr std::size_t kMaxShown = 40;
  std::string out = "'";
  for (std::size_t i = 0; i < token.size() && i < kMaxShown; ++i) {
    // Without the cast, a byte above 0x7F could be negative and print as a long run of F digits.
    auto c = static_cast<unsigned char>(token[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  if (token.size() > kMaxShown) out += "...";
  out += "'";
  return out;
}

// Digits may come first, so "8" is a name. Since ">" is excluded, a colour pair can never pass as
// one.
bool is_name(std::string_view token) {
  if (token.empty()) return false;
  for (char c : token) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace engine::asset_text
