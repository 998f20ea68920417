/*
 * Reads the command line into an Options value, or stops at the first bad argument with a reason.
 * One pass walks the arguments, and an option that needs a value also consumes the argument after
 * it. Only the form of a value is checked here: files are opened and chunk names looked up when
 * the game is built.
 */
#include "app/options.h"

#include <charconv>

#include "engine/time/date.h"

namespace app {

namespace {

constexpr int kMaxSide = 16384;

// The number must fill the whole text and fit the type. A refused text such as "12a" may still
// have changed the output, so use that only on success.
template <class T>
bool parse_number(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Keeps empty pieces: "a,,b" gives three, the middle one empty, so a stray comma reaches the chain
// check.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    auto at = s.find(sep, start);
    out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return out;
}

}  // namespace

bool parse_size(const std::string& text, int& w, int& h) {
  // Splits at the first "x", so "540x960x2" fails on its second half, "960x2".
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  return parse_number(text.substr(0, x), w) && parse_number(text.substr(x + 1), h) && w >= 1 && h >= 1 &&
         w <= kMaxSide && h <= kMaxSide;
}

ParseResult parse_options(const std::vector<std::string>& args) {
  Options o;
  auto fail = [](std::string why) { return ParseResult{std::nullopt, std::move(why)}; };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves the loop's index past the value. The next argument is taken whatever it looks like: in
    // "--frames --headless" the second word becomes the value and is refused as a number.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--online") {
      o.online = true;
    } else if (a == "--frames") {
      long long n = 0;
      if (!value(v) || !parse_number(v, n) || n < 0) return fail("--frames needs a whole number of frames");
      o.frames = n;
    } else if (a == "--workdir") {
      if (!value(v) || v.empty()) return fail("--workdir needs a folder");
      o.workdir = v;
    } else if (a == "--seed") {
      std::uint64_t n = 0;
      // Parsed as unsigned, so a minus sign is refused without a test of its own.
      if (!value(v) || !parse_number(v, n)) return fail("--seed needs a whole number");
      o.seed = n;
    } else if (a == "--now") {
      if (!value(v)) return fail("--now needs a time such as 2026-01-31T12:00:00Z");
      auto d = engine::date::from_iso(v);
      if (!d) return fail("--now: not a time such as 2026-01-31T12:00:00Z: " + v);
      o.now = *d;
    } else if (a == "--display") {
      if (!value(v) || !parse_size(v, o.display_w, o.display_h))
        return fail("--display needs WxH, e.g. 540x960");
    } else if (a == "--input") {
      if (!value(v)) return fail("--input needs a file");
      o.input = v;
    } else if (a == "--trace") {
      if (!value(v)) return fail("--trace needs a file");
      o.trace = v;
    } else if (a == "--dump") {
      if (!value(v)) return fail("--dump needs a file");
      o.dump = v;
    } else if (a == "--shot") {
      if (!value(v)) return fail("--shot needs N:FILE");
      // Only the first colon separates: "120:a:b.png" means frame 120 and file "a:b.png".
      auto colon = v.find(':');
      Shot s;
      if (colon == std::string::npos || !parse_number(v.substr(0, colon), s.frame) || s.frame < 0 ||
          colon + 1 >= v.size())
        return fail("--shot needs N:FILE, e.g. 120:title.png");
      s.file = v.substr(colon + 1);
      // Repeated --shot options add up, whereas a repeated --chain replaces the earlier one.
      o.shots.push_back(s);
    } else if (a == "--chain") {
      if (!value(v) || v.empty()) return fail("--chain needs chunk names separated by commas");
      o.chain = split(v, ',');
    } else {
      return fail("unknown option: " + a);
    }
  }
  return ParseResult{o, ""};
}

}  // namespace app
