#include "proof/replay.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "chunks/catalogue.h"
#include "chunks/chunk_file.h"

namespace proof {

namespace {

// The title screen emits the start column every four frames, on the frames 3, 7, 11, …
constexpr int kColumnFrames = 4;
constexpr int kEmissionPhase = 3;
constexpr int kFloorColumns = 60;         // start floor behind the run, ground after the chain
constexpr double kTraceTolerance = 1e-4;  // the trace prints ten significant digits

int first_emission_after(int frame) {
  int e = frame + 1;
  while (e % kColumnFrames != kEmissionPhase) ++e;
  return e;
}

// The number after `"key": ` in a flat JSON text, or NaN.
double number_after(std::string_view text, std::string_view key) {
  const std::string pattern = "\"" + std::string(key) + "\": ";
  auto at = text.find(pattern);
  if (at == std::string_view::npos) return std::nan("");
  const std::string rest(text.substr(at + pattern.size(), 32));
  char* end = nullptr;
  const double v = std::strtod(rest.c_str(), &end);
  return end == rest.c_str() ? std::nan("") : v;
}

}  // namespace

ChainRun plan_chain(const std::vector<std::string>& names, const ShapeTable& shapes) {
  std::vector<PlannedChunk> chunks;
  for (const std::string& name : names) {
    auto file = library_file(name);
    auto wit = stored_witness(name);
    if (!file || !wit) {
      ChainRun run;
      run.names = names;
      run.why = !file ? "no chunk " + name : "no witness for " + name;
      return run;
    }
    chunks.push_back({name, file->grid, *wit});
  }
  return plan_run(chunks, shapes);
}

ChainRun plan_run(const std::vector<PlannedChunk>& chunks, const ShapeTable& shapes) {
  ChainRun run;
  for (const auto& c : chunks) run.names.push_back(c.name);
  auto fail = [&](std::string why) {
    run.ok = false;
    run.why = std::move(why);
    return run;
  };
  if (chunks.empty()) return fail("an empty chain");
  struct Placed {
    Witness witness;
    int end_height;
    int last_column;
  };
  std::vector<Segment> segs;
  std::vector<Placed> placed;
  segs.push_back({"", joint_ground(480, kFloorColumns, true), -kFloorColumns});
  int column = 0, height = 480;
  for (const PlannedChunk& c : chunks) {
    auto p = parse_name(c.name);
    if (!p) return fail("not a chunk name: " + c.name);
    if (p->start != height) return fail(c.name + " does not start where the chain stands");
    segs.push_back({c.name, c.grid, column});
    column += c.grid.columns();
    placed.push_back({c.witness, p->end, column - 1});
    height = p->end;
  }
  segs.push_back({"", joint_ground(height, kFloorColumns), column});
  const SimWorld w(std::move(segs), shapes);

  // The runner stands on the title's floor; the press at kRunStartFrame jumps and starts
  // the run, and is held until the runner has landed, so that the hop leaves it on the
  // floor, as every crossing expects. The first chunk's column 0 is made at the
  // second emission after the tap, at the room's right edge, 24 columns ahead of the
  // runner, which stands over the column before it 23 columns later.
  const int columns_ahead = static_cast<int>((kRoomWidth - kRunnerScreenX) / kColumn);
  const int made = first_emission_after(kRunStartFrame) + kColumnFrames;
  int begin = made + (columns_ahead - 1) * kColumnFrames;
  Runner r = entry_runner(480, 0, 0);
  r.body.x -= static_cast<int>(kRunSpeed) * (begin - (kRunStartFrame - 1));
  run.inputs.assign(static_cast<std::size_t>(begin + 1), Input{});
  run.inputs[kRunStartFrame].press = true;
  run.inputs[kRunStartStand].release = true;
  for (const Placed& p : placed) {
    run.chunk_start.push_back(begin);
    run.inputs.resize(static_cast<std::size_t>(begin + p.witness.frames + 1));
    for (const auto& [f, in] : p.witness.events) {
      Input& slot = run.inputs[static_cast<std::size_t>(begin + f)];
      slot.press = slot.press || in.press;
      slot.release = slot.release || in.release;
    }
    begin += p.witness.frames;
  }
  run.end_frame = begin;
  run.expected.assign(static_cast<std::size_t>(kRunStartFrame), Body{});
  std::size_t chunk = 0;
  for (int f = kRunStartFrame; f <= run.end_frame; ++f) {
    const bool alive = advance(w, shapes, r, run.inputs[static_cast<std::size_t>(f)]);
    run.expected.push_back(r.body);
    if (!alive) {
      if (run.why.empty())
        run.why = "the runner loses its life at frame " + std::to_string(f) + " in " + run.names[chunk];
      break;
    }
    if (f == run.chunk_start[chunk] + placed[chunk].witness.frames) {
      if (!at_end(w, r.body, placed[chunk].end_height, placed[chunk].last_column) && run.why.empty())
        run.why =
            "the runner does not stand at the end of " + run.names[chunk] + " at frame " + std::to_string(f);
      if (chunk + 1 < placed.size()) ++chunk;
    }
  }
  run.ok = run.why.empty();
  return run;
}

std::string input_script(const ChainRun& run) {
  std::ostringstream o;
  o << "# " << run.names.size() << " chunks, their witnesses one after another\n";
  for (std::size_t f = 0; f < run.inputs.size(); ++f) {
    if (run.inputs[f].press) o << f << " key-down space\n";
    if (run.inputs[f].release) o << f << " key-up space\n";
  }
  return o.str();
}

TraceVerdict compare_trace(const ChainRun& run, std::string_view trace) {
  TraceVerdict v;
  std::map<int, std::string_view> lines;
  while (!trace.empty()) {
    auto nl = trace.find('\n');
    std::string_view line = trace.substr(0, nl);
    const double frame = number_after(line, "frame");
    if (!std::isnan(frame)) lines[static_cast<int>(frame)] = line;
    if (nl == std::string_view::npos) break;
    trace.remove_prefix(nl + 1);
  }
  const int last = std::min(run.end_frame, static_cast<int>(run.expected.size()) - 1);
  for (int f = kRunStartFrame; f <= last; ++f) {
    auto it = lines.find(f);
    if (it == lines.end()) {
      v.why = "the trace has no frame " + std::to_string(f);
      return v;
    }
    const std::string_view line = it->second;
    auto at = line.find("\"player\": ");
    if (at == std::string_view::npos || line.substr(at + 10, 4) == "null") {
      v.why = "the runner is gone at frame " + std::to_string(f);
      return v;
    }
    const std::string_view p = line.substr(at);
    const Body& b = run.expected[static_cast<std::size_t>(f)];
    // The world scrolls under the runner: in the room it stands where the runner stands.
    const std::pair<std::string_view, double> fields[] = {{"x", kRunnerScreenX},
                                                          {"y", b.y},
                                                          {"vsp", b.vsp},
                                                          {"hsp", static_cast<double>(b.hsp)},
                                                          {"run_direction", static_cast<double>(b.dir)},
                                                          {"in_air", static_cast<double>(b.in_air)},
                                                          {"wall", static_cast<double>(b.wall)}};
    for (const auto& [key, want] : fields) {
      const double have = number_after(p, key);
      if (std::isnan(have) || std::abs(have - want) > kTraceTolerance) {
        std::ostringstream o;
        o << "frame " << f << ": the runner's " << key << " is " << have << " in the game, " << want
          << " in the crossing";
        v.why = o.str();
        return v;
      }
    }
  }
  v.ok = true;
  return v;
}

}  // namespace proof
