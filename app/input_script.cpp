/*
 * Turns the text of an input script into events and hands them out by frame. The bytes of a
 * regular file go through the line parser, which stops at the first bad line and gives back an
 * error with no events, so a script is accepted whole or not at all. GameApp::read_script then
 * moves the events into a Script, which sorts them once when it is built; the lookup by frame is a
 * binary search and depends on that order.
 */
#include "app/input_script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <sstream>
#include <system_error>

#include "app/json.h"
#include "app/options.h"

namespace app {

namespace {

// Reads "270" as 270 pixels and "50%" as value 50 with percent set; the scaling is left to whoever
// uses the Coord. A lone "%" has no digits left and is refused.
std::optional<Coord> coord(const std::string& s) {
  Coord c;
  std::string digits = s;
  if (!digits.empty() && digits.back() == '%') {
    c.percent = true;
    digits.pop_back();
  }
  if (digits.empty()) return std::nullopt;
  char* end = nullptr;
  c.value = std::strtod(digits.c_str(), &end);
  // The end pointer must reach the terminator, so "12px" is refused. The comparison of the value
  // with itself is false only for NaN, which strtod accepts as a word.
  if (!end || *end != '\0' || c.value != c.value) return std::nullopt;
  return c;
}

}  // namespace

ScriptResult parse_script(std::string_view text) {
  ScriptResult out;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  // Captures the line counter by reference, so the message names the line being read at the time
  // of the failure. Events gathered from earlier lines are dropped.
  auto fail = [&](const std::string& why) {
    out.events.clear();
    out.error = "line " + std::to_string(number) + ": " + why;
    return out;
  };
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) {
      // A "#" inside an answer's JSON text is part of it.
      auto brace = line.find('{');
      // In `5 press 1 2 # {x}` the hash comes before the brace and the rest is cut; in `5 async
      // {"a":"#1"}` the brace comes first and the line stays whole.
      if (brace == std::string::npos || hash < brace) line.erase(hash);
    }
    std::istringstream words(line);
    std::string frame_text, kind;
    // Blank lines and lines holding only a comment end here, but they have been counted, so error
    // messages match the numbers an editor shows.
    if (!(words >> frame_text)) continue;
    ScriptEvent e;
    auto [p, ec] = std::from_chars(frame_text.data(), frame_text.data() + frame_text.size(), e.frame);
    // from_chars stops at the first character it cannot use, so the pointer check is what refuses
    // "12a". A number too big for the frame type sets ec.
    if (ec != std::errc() || p != frame_text.data() + frame_text.size() || e.frame < 0)
      return fail("a line starts with its frame number, got \"" + frame_text + "\"");
    if (!(words >> kind)) return fail("an event name follows the frame number");
    std::string a, b;
    if (kind == "press" || kind == "release" || kind == "move") {
      e.kind = kind == "press"     ? ScriptEvent::Kind::press
               : kind == "release" ? ScriptEvent::Kind::release
                                   : ScriptEvent::Kind::move;
      if (!(words >> a >> b)) return fail(kind + " needs an x and a y (pixels or %)");
      auto x = coord(a), y = coord(b);
      if (!x || !y) return fail(kind + ": bad position " + a + " " + b);
      e.x = *x;
      e.y = *y;
    } else if (kind == "key-down" || kind == "key-up") {
      e.kind = kind == "key-down" ? ScriptEvent::Kind::key_down : ScriptEvent::Kind::key_up;
      if (!(words >> a)) return fail(kind + " needs a key");
      auto k = engine::key_from_name(a);
      if (!k) return fail("unknown key \"" + a + "\" (space, f6, s, r, d, escape)");
      e.key = *k;
    } else if (kind == "dialog") {
      e.kind = ScriptEvent::Kind::dialog;
      if (!(words >> a) || (a != "yes" && a != "no")) return fail("dialog needs yes or no");
      e.yes = a == "yes";
    } else if (kind == "async") {
      e.kind = ScriptEvent::Kind::async;
      std::string rest;
      // Takes the whole remainder of the line, since the JSON may contain spaces that would split
      // it into words.
      std::getline(words, rest);
      auto m = json::parse_object(rest);
      if (!m) return fail("async needs one flat JSON object, e.g. {\"id\":101}");
      e.answer = *m;
    } else if (kind == "fps") {
      e.kind = ScriptEvent::Kind::fps;
      if (!(words >> a)) return fail("fps needs a rate");
      char* end = nullptr;
      e.fps = std::strtod(a.c_str(), &end);
      // Written as a negated comparison so that NaN is refused along with zero and negative rates.
      if (!end || *end != '\0' || !(e.fps > 0)) return fail("fps needs a positive rate");
    } else if (kind == "display") {
      e.kind = ScriptEvent::Kind::display;
      // Shares parse_size with --display, so both accept the same range of sides.
      if (!(words >> a) || !parse_size(a, e.w, e.h)) return fail("display needs WxH");
    } else {
      return fail("unknown event \"" + kind + "\"");
    }
    std::string extra;
    if (e.kind != ScriptEvent::Kind::async && (words >> extra)) return fail("unexpected \"" + extra + "\"");
    out.events.push_back(std::move(e));
  }
  return out;
}

ScriptResult read_script_file(const std::filesystem::path& path) {
  ScriptResult out;
  const std::string name = path.string();
  auto fail = [&](const std::string& why) {
    out.error = why;
    return out;
  };
  auto errno_text = [] { return std::generic_category().message(errno); };
  // Not blocking: opening a pipe for reading would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail("cannot read the input script " + name + ": " + errno_text());
  struct stat st {};
  // Checks the open descriptor and not the path, so the file examined is the one that is read
  // below.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const bool folder = S_ISDIR(st.st_mode);
    ::close(fd);
    return fail("the input script " + name + (folder ? " is a folder" : " is not a regular file"));
  }
  std::string text;
  std::array<char, 65536> buf{};
  while (true) {
    const ssize_t n = ::read(fd, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The reason is taken before close, which may change errno.
      const std::string why = errno_text();
      ::close(fd);
      return fail("cannot read the input script " + name + ": " + why);
    }
    if (n == 0) break;
    text.append(buf.data(), static_cast<std::size_t>(n));
    // Tested after each block, so memory use passes the limit by less than one buffer, even if the
    // file grows while it is read. A script of exactly the limit is accepted.
    if (text.size() > kMaxScriptBytes) {
      ::close(fd);
      return fail("the input script " + name + " is larger than " + std::to_string(kMaxScriptBytes >> 20) +
                  " MiB");
    }
  }
  ::close(fd);
  out = parse_script(text);
  if (!out.ok()) out.error = name + ": " + out.error;
  return out;
}

Script::Script(std::vector<ScriptEvent> events) : events_(std::move(events)) {
  // The sort must be stable: two events of one frame, such as a press and its release, keep their
  // order from the file.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
}

// With events at frames 1, 3, 3 and 7, frame 3 gives the middle two, and frame 4 gives an empty
// span because the search lands on 7 and the run ends at once. The span points into events_, so it
// must not outlive the Script.
std::span<const ScriptEvent> Script::at(long long frame) const {
  auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                [](const ScriptEvent& e, long long f) { return e.frame < f; });
  auto last = std::find_if(first, events_.end(), [&](const ScriptEvent& e) { return e.frame != frame; });
  return {first, last};
}

}  // namespace app
