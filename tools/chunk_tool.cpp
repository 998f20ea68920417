// chunk_tool: the level chunks seen from outside the game.
//
//   chunk_tool dump NAME              the chunk as the streamer runs it, as JSON
//   chunk_tool check                  the checker over the whole library
//   chunk_tool fmt [--check] FILE...  rewrites chunk files in canonical form (or only reports)
//   chunk_tool prove NAME             searches a crossing and prints it as a witness
//   chunk_tool verify [NAME...]       plays the stored witnesses over their chunks
//   chunk_tool shapes                 what the runner can touch, as the game shapes it
//   chunk_tool path NAME              the runner's way through a chunk, frame by frame
//   chunk_tool seams                  plays every chunk into every chunk that may follow it
//   chunk_tool chains                 the runs that cross every seam in the real game
//   chunk_tool script CHAIN FILE      the harness input that plays a chain's witnesses
//   chunk_tool compare CHAIN TRACE    the harness trace of that run against the crossing
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "chunk_tool.h"
#include "chunks/check.h"
#include "chunks/chunk_file.h"

namespace {

// The tolerance search stops widening here: a crossing this forgiving is forgiving enough.
constexpr int kMostTolerance = 8;  // frames

int usage() {
  std::cerr << "usage: chunk_tool dump NAME | check | fmt [--check] FILE... | prove NAME\n"
               "       chunk_tool verify [NAME...] | shapes | path NAME | seams | chains\n"
               "       chunk_tool script CHAIN FILE | compare CHAIN TRACE\n";
  return 2;
}

int dump(const std::string& name) {
  const chunks::Chunk* c = chunks::game_library().find(name);
  if (!c) {
    std::cerr << "no chunk named " << name << "\n";
    return 1;
  }
  std::ostringstream o;
  o << "{\"name\": \"" << c->name << "\", \"case_lenght\": " << c->case_lenght << ", \"cases\": [";
  for (std::size_t i = 0; i < c->cases.size(); ++i) {
    const chunks::Case& k = c->cases[i];
    o << (i ? ", " : "") << "[" << k.column << ", [";
    for (std::size_t j = 0; j < k.writes.size(); ++j)
      o << (j ? ", " : "") << "[" << k.writes[j].first << ", " << k.writes[j].second << "]";
    o << "]]";
  }
  o << "]}\n";
  std::cout << o.str();
  return 0;
}

int check() {
  const chunks::LibraryCheck report = chunks::check_library();
  for (const auto& e : report.errors) std::cout << "error: " << e.text() << "\n";
  std::cout << report.chunks << " chunks checked, " << report.errors.size() << " errors\n";
  std::cout << "habits of the library (reported, not enforced):\n";
  for (const auto& h : report.habits)
    if (h.cells) std::cout << "  " << h.what << ": " << h.follow << " of " << h.cells << "\n";
  if (!report.not_yet_authored.empty())
    std::cout << report.not_yet_authored.size() << " catalogue rows have no chunk file yet\n";
  return report.errors.empty() ? 0 : 1;
}

int fmt(const std::vector<std::string>& args) {
  bool only_check = false;
  int bad = 0;
  for (const std::string& path : args) {
    if (path == "--check") {
      only_check = true;
      continue;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::cerr << path << ": cannot read\n";
      return 2;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    const std::string text = buf.str();
    auto parsed = chunks::parse_chunk_file(text);
    if (!parsed.file) {
      std::cerr << path << ": " << parsed.error << "\n";
      ++bad;
      continue;
    }
    const std::string canonical = chunks::format_chunk_file(*parsed.file);
    if (canonical == text) continue;
    if (only_check) {
      std::cout << path << ": not in canonical form\n";
      ++bad;
    } else {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << canonical;
      std::cout << path << ": formatted\n";
    }
  }
  return bad ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  const std::string cmd = args.front();
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (cmd == "dump" && rest.size() == 1) return dump(rest[0]);
  if (cmd == "check" && rest.empty()) return check();
  if (cmd == "fmt" && !rest.empty()) return fmt(rest);
  if (cmd == "prove" && rest.size() == 1) return chunk_tool::prove(rest[0]);
  if (cmd == "tolerance" && rest.size() == 1) return chunk_tool::tolerance(rest[0], 1, kMostTolerance);
  if (cmd == "tolerance" && rest.size() == 2) {
    const int t = std::atoi(rest[1].c_str());
    if (t < 1) return usage();
    return chunk_tool::tolerance(rest[0], t, t);
  }
  if (cmd == "verify") return chunk_tool::verify(rest);
  if (cmd == "shapes" && rest.empty()) return chunk_tool::shapes();
  if (cmd == "path" && rest.size() == 1) return chunk_tool::path(rest[0]);
  if (cmd == "seams" && rest.empty()) return chunk_tool::seams();
  if (cmd == "chains" && rest.empty()) return chunk_tool::chains();
  if (cmd == "script" && rest.size() == 2) return chunk_tool::script(rest[0], rest[1]);
  if (cmd == "compare" && rest.size() == 2) return chunk_tool::compare(rest[0], rest[1]);
  return usage();
}
