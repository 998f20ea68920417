#pragma once
// The game played through its headless harness in the test's own process: a scripted
// input of touches at view positions, the trace read back one frame at a time.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"
#include "tests/runner/runner_fixture.h"

namespace zh_test {

// A JSON value as the trace writes them.
struct Json {
  std::variant<std::nullptr_t, double, std::string, std::vector<Json>, std::map<std::string, Json>> v;

  bool is_null() const { return std::holds_alternative<std::nullptr_t>(v); }
  double num() const { return std::holds_alternative<double>(v) ? std::get<double>(v) : 0; }
  const std::string& str() const {
    static const std::string empty;
    return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : empty;
  }
  const std::vector<Json>& arr() const {
    static const std::vector<Json> empty;
    return std::holds_alternative<std::vector<Json>>(v) ? std::get<std::vector<Json>>(v) : empty;
  }
  bool has(const std::string& key) const {
    return std::holds_alternative<std::map<std::string, Json>>(v) &&
           std::get<std::map<std::string, Json>>(v).count(key);
  }
  const Json& operator[](const std::string& key) const {
    static const Json none;
    if (!has(key)) return none;
    return std::get<std::map<std::string, Json>>(v).at(key);
  }
  const Json& operator[](std::size_t i) const {
    static const Json none;
    return i < arr().size() ? arr()[i] : none;
  }
};

class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : s_(text) {}
  Json read() {
    skip();
    Json out;
    if (i_ >= s_.size()) return out;
    const char c = s_[i_];
    if (c == '{') {
      std::map<std::string, Json> m;
      ++i_;
      skip();
      while (i_ < s_.size() && s_[i_] != '}') {
        std::string key = read().str();
        skip();
        ++i_;  // ':'
        m[key] = read();
        skip();
        if (i_ < s_.size() && s_[i_] == ',') ++i_;
        skip();
      }
      ++i_;
      out.v = std::move(m);
    } else if (c == '[') {
      std::vector<Json> a;
      ++i_;
      skip();
      while (i_ < s_.size() && s_[i_] != ']') {
        a.push_back(read());
        skip();
        if (i_ < s_.size() && s_[i_] == ',') ++i_;
        skip();
      }
      ++i_;
      out.v = std::move(a);
    } else if (c == '"') {
      std::string t;
      for (++i_; i_ < s_.size() && s_[i_] != '"'; ++i_) {
        if (s_[i_] == '\\' && i_ + 1 < s_.size()) ++i_;
        t += s_[i_];
      }
      ++i_;
      out.v = std::move(t);
    } else if (s_.compare(i_, 4, "null") == 0) {
      i_ += 4;
    } else {
      std::size_t used = 0;
      out.v = std::stod(s_.substr(i_), &used);
      i_ += used;
    }
    return out;
  }

 private:
  void skip() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n')) ++i_;
  }
  const std::string& s_;
  std::size_t i_ = 0;
};

// A headless run of `frames` frames with `script` as its input; every trace line parsed.
class HarnessRun {
 public:
  // `frames` frames on a display of w x h pixels, with `script` as the input.
  HarnessRun(const std::filesystem::path& dir, int display_w, int display_h, long long frames,
             const std::string& input = {})
      : dir_(dir) {
    std::filesystem::create_directories(dir);
    app::Options o;
    o.headless = true;
    o.frames = frames;
    o.workdir = dir / "work";
    o.seed = 5;
    o.now = kTestNow;
    o.display_w = display_w;
    o.display_h = display_h;
    const std::filesystem::path script = dir / "input.txt";
    std::ofstream(script) << input;
    o.input = script;
    o.trace = dir / "trace.jsonl";
    std::string error;
    auto game = app::GameApp::create(o, error);
    if (!game) {
      ADD_FAILURE() << "the harness refused the run: " << error;
      return;
    }
    game->run();
    game.reset();
    std::ifstream in(*o.trace);
    for (std::string line; std::getline(in, line);) frames_.push_back(JsonReader(line).read());
  }

  // The trace line of frame `f`.
  const Json& frame(long long f) const {
    static const Json none;
    if (f < 0 || static_cast<std::size_t>(f) >= frames_.size()) {
      ADD_FAILURE() << "no trace line for frame " << f << " (" << frames_.size() << " frames)";
      return none;
    }
    return frames_[static_cast<std::size_t>(f)];
  }
  std::size_t size() const { return frames_.size(); }
  const std::filesystem::path& workdir_parent() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::vector<Json> frames_;
};

// The button of a type in a trace line's front end, or a null value.
inline const Json& button(const Json& line, const std::string& type) {
  static const Json none;
  for (const Json& b : line["front"]["buttons"].arr())
    if (b["type"].str() == type) return b;
  return none;
}
inline int count_of(const Json& line, const std::string& type) {
  return static_cast<int>(line["counts"][type].num());
}

}  // namespace zh_test
