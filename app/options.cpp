/*
 * Turns the command line into an Options value or a one-line reason for refusing it. Arguments are
 * read from left to right and the first bad one ends the parse, so no half-filled Options gets
 * out. Only the form of a value is judged here; whether files, folders and chunk names can be used
 * is checked later by GameApp::create. The save folder stays unset without --workdir, and main
 * fills it in from default_save_folder before the game is created.
 */
#include "app/options.h"

#include <charconv>
#include <utility>

#include "engine/time/date.h"

namespace app {

namespace {

// The limit is inclusive and applies to each side separately.
constexpr int kMaxSide = 16384;

// Succeeds only when the whole text is one number in the range of T: "", "12x", "+5" and " 5" all
// fail, and so does "-1" for an unsigned T. A failure may still have written to out: "12x" leaves
// 12 there.
template <class T>
bool parse_number(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Empty pieces are kept, so "A,,B" gives three names and "A," gives two, the last one empty. The
// result has at least one element, even for empty text.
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

// Splits at the first "x", so "540x960x2" fails on its second half. w and h may be changed even
// when the result is false, as with "800x0"; the callers here drop the whole result in that case.
bool parse_size(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  return parse_number(text.substr(0, x), w) && parse_number(text.substr(x + 1), h) && w >= 1 && h >= 1 &&
         w <= kMaxSide && h <= kMaxSide;
}

// This text is kept by hand beside the branches of parse_options, so a new option needs an entry
// in both.
std::string usage() {
  return "Usage: zorbel_hop [options]   (--option value or --option=value)\n"
         "  --headless              no window and no audio device; frames run as fast as they can\n"
         "  --frames N              stop after N frames\n"
         "  --workdir DIR           the save folder (default: $XDG_DATA_HOME/zorbel-hop,\n"
         "                          else ~/.local/share/zorbel-hop)\n"
         "  --seed N                seed of the gameplay random numbers\n"
         "  --now 2026-01-31T12:00:00Z  the clock at frame 0 (headless: +1/60 s a frame)\n"
         "  --display WxH           the window size (default 540x960)\n"
         "  --input FILE            scripted input, one event a line: FRAME press X Y, release,\n"
         "                          move, key-down K, key-up K, dialog yes|no, async {json},\n"
         "                          fps N, display WxH\n"
         "  --trace FILE            one JSON object per frame\n"
         "  --dump FILE             one JSON object at exit, with the chain and both save files\n"
         "  --shot N:FILE           save frame N as a PNG (repeatable)\n"
         "  --online                the local stand-ins for online services count as reachable\n"
         "  --chain A,B,...         the run's chain of chunks begins with these names\n"
         "  -h, --help              this list\n";
}

std::optional<std::filesystem::path> default_save_folder(const char* xdg_data_home, const char* home) {
  constexpr std::string_view kFolder = "zorbel-hop";
  // A relative or empty variable is not a place: the desktop's rules say to ignore it.
  auto absolute = [](const char* v) { return v && v[0] == '/'; };
  // XDG_DATA_HOME wins when both are usable. With only HOME=/home/u the result is
  // /home/u/.local/share/zorbel-hop. Nothing is created here; GameApp::prepare_save_folder does
  // that.
  if (absolute(xdg_data_home)) return std::filesystem::path(xdg_data_home) / kFolder;
  if (absolute(home)) return std::filesystem::path(home) / ".local" / "share" / kFolder;
  return std::nullopt;
}

ParseResult parse_options(const std::vector<std::string>& args) {
  Options o;
  auto fail = [](std::string why) { return ParseResult{std::nullopt, std::move(why)}; };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i];
    // "--option=value" is "--option value".
    std::optional<std::string> inline_value;
    // Cuts at the first "=", so "--input=a=b.txt" keeps "a=b.txt" as its value. Short options are
    // not cut: "-h=1" stays whole and ends as an unknown option.
    if (auto eq = a.find('='); a.starts_with("--") && eq != std::string::npos) {
      inline_value = a.substr(eq + 1);
      a.erase(eq);
    }
    // Gives the option its value from either form and, for the separate form, moves i forward so
    // the loop does not read the value as an option. False means the command line ended first. An
    // empty value such as "--input=" counts as given, which is why callers also test v.empty().
    auto value = [&](std::string& out) {
      if (inline_value) {
        out = *std::exchange(inline_value, std::nullopt);
        return true;
      }
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    // A switch takes no value, so "--headless=no" is refused and not read as on.
    auto flag = [&](bool& out) {
      if (inline_value) return false;
      out = true;
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      if (inline_value) return fail(a + " takes no value");
      // Returns at once, so arguments after it are not examined, while a bad one before it has
      // already failed. Options is empty and so is the error, which is why main looks at help
      // first.
      return ParseResult{std::nullopt, "", true};
    } else if (a == "--headless") {
      if (!flag(o.headless)) return fail("--headless takes no value");
    } else if (a == "--online") {
      if (!flag(o.online)) return fail("--online takes no value");
    } else if (a == "--frames") {
      long long n = 0;
      // Zero is accepted.
      if (!value(v) || !parse_number(v, n) || n < 0) return fail("--frames needs a whole number of frames");
      o.frames = n;
    } else if (a == "--workdir") {
      if (!value(v) || v.empty()) return fail("--workdir needs a folder");
      o.workdir = v;
    } else if (a == "--seed") {
      std::uint64_t n = 0;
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
      if (!value(v) || v.empty()) return fail("--input needs a file");
      o.input = v;
    } else if (a == "--trace") {
      if (!value(v) || v.empty()) return fail("--trace needs a file");
      o.trace = v;
    } else if (a == "--dump") {
      if (!value(v) || v.empty()) return fail("--dump needs a file");
      o.dump = v;
    } else if (a == "--shot") {
      if (!value(v)) return fail("--shot needs N:FILE");
      auto colon = v.find(':');
      Shot s;
      // The test for a missing colon must come first, since the later ones use its position. Only
      // the first colon splits: "120:a:b.png" is frame 120 and file "a:b.png", while "120:" has no
      // file and is refused.
      if (colon == std::string::npos || !parse_number(v.substr(0, colon), s.frame) || s.frame < 0 ||
          colon + 1 >= v.size())
        return fail("--shot needs N:FILE, e.g. 120:title.png");
      s.file = v.substr(colon + 1);
      // Shots add up when the option is repeated; for the other options that take a value the last
      // one stands.
      o.shots.push_back(s);
    } else if (a == "--chain") {
      if (!value(v) || v.empty()) return fail("--chain needs chunk names separated by commas");
      o.chain = split(v, ',');
    } else {
      return fail("unknown option: " + a + " (see --help)");
    }
  }
  return ParseResult{o, ""};
}

}  // namespace app
