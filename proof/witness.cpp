/*
 * Turns the text form of a crossing into its key events and back, and finds a chunk's stored text
 * among the embedded sources. The parser lets through only ascending frames with one entry each,
 * the order the per-frame lookup's binary search depends on. A stored text goes through the same
 * parser, so one that fails to parse is passed over without an error.
 */
#include "proof/witness.h"

#include <algorithm>
#include <sstream>

#include "chunks/sources.h"

namespace proof {

Input Witness::at(int frame) const {
  auto it = std::lower_bound(events.begin(), events.end(), frame,
                             [](const std::pair<int, Input>& e, int f) { return e.first < f; });
  return it != events.end() && it->first == frame ? it->second : Input{};
}

ParsedWitness parse_witness(std::string_view text) {
  ParsedWitness out;
  std::istringstream in{std::string(text)};
  std::string line;
  int n = 0;
  Witness w;
  bool named = false, counted = false;
  auto fail = [&](const std::string& why) {
    out.witness.reset();
    out.error = "line " + std::to_string(n) + ": " + why;
    return out;
  };
  while (std::getline(in, line)) {
    ++n;
    // Blank and comment lines are counted in `n` too, so an error gives the line's place in the
    // whole text.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    if (word == "witness") {
      if (!(words >> w.name)) return fail("witness needs the chunk's name");
      named = true;
    } else if (word == "frames") {
      if (!(words >> w.frames) || w.frames <= 0) return fail("frames needs a positive count");
      counted = true;
    } else if (word == "tolerance") {
      if (!(words >> w.tolerance) || w.tolerance <= 0)
        return fail("tolerance needs a positive count of frames");
    } else if (word == "press" || word == "release") {
      int f = 0;
      if (!(words >> f) || f < 1) return fail(word + " needs a frame from 1 on");
      if (!w.events.empty() && w.events.back().first > f) return fail("events out of order");
      // A press and a release on one frame share an entry: "press 37" then "release 37" leaves one
      // event with both flags set.
      if (w.events.empty() || w.events.back().first != f) w.events.push_back({f, Input{}});
      Input& i = w.events.back().second;
      (word == "press" ? i.press : i.release) = true;
    } else {
      return fail("unknown line \"" + word + "\"");
    }
    if (words >> word) return fail("unexpected \"" + word + "\"");
  }
  if (!named || !counted) return fail("a witness names its chunk and its frames");
  // Checked only after the loop, since the frames line may follow the events.
  for (const auto& e : w.events)
    if (e.first > w.frames) return fail("an event after the last frame");
  out.witness = std::move(w);
  return out;
}

std::string format_witness(const Witness& w) {
  std::ostringstream o;
  o << "witness " << w.name << "\n";
  // A tolerance of 1 is left out, as the parser falls back to it.
  if (w.tolerance > 1) o << "tolerance " << w.tolerance << "\n";
  o << "frames " << w.frames << "\n";
  for (const auto& [f, in] : w.events) {
    if (in.press) o << "press " << f << "\n";
    if (in.release) o << "release " << f << "\n";
  }
  return o.str();
}

std::optional<Witness> stored_witness(std::string_view chunk) {
  for (const SourceText& s : source_texts()) {
    const std::string_view p = s.path;
    const std::string file = std::string(chunk) + ".witness";
    if (p.size() < file.size() || p.substr(p.size() - file.size()) != file) continue;
    // The name must fill the whole last path part: for chunk "a_1", "x/a_1.witness" matches but
    // "x/b_a_1.witness" does not.
    if (p.size() > file.size() && p[p.size() - file.size() - 1] != '/') continue;
    ParsedWitness parsed = parse_witness(s.text);
    if (parsed.witness && parsed.witness->name == chunk) return parsed.witness;
  }
  return std::nullopt;
}

}  // namespace proof
