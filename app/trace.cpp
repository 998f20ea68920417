/*
 * Writes the harness's output: a buffered file, the JSON object describing one frame, and the
 * longer object for the dump. The JSON is put together by hand in a string stream, with texts
 * passed through json::quote and fractional values through json::number. dump_text builds on
 * trace_line by reopening its object, so the two must agree on how that object ends. OutputFile
 * gathers text and writes it in large blocks, so a failure can show up in a later write or in
 * close.
 */
#include "app/trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <sstream>
#include <system_error>

#include "app/json.h"
#include "engine/data/store.h"
#include "frontend/trace.h"
#include "runner/game.h"
#include "runner/obj_cam.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"
#include "runner/save_files.h"

namespace app {

namespace {

// Lines are gathered up to this many bytes before they go to the file.
constexpr std::size_t kWriteChunkBytes = 1u << 16;

}  // namespace

// A destructor has nobody to report to, so a caller that must know whether the last bytes were
// written calls close itself first.
OutputFile::~OutputFile() {
  std::string ignored;
  close(ignored);
}

bool OutputFile::open(const std::filesystem::path& path, std::string& error) {
  path_ = path;
  // O_TRUNC empties an existing file here, before anything is written. GameApp::create opens its
  // outputs during start-up, so a later start-up failure leaves them empty.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    error = "cannot write " + path.string() + ": " + std::generic_category().message(errno);
    return false;
  }
  return true;
}

// Must be called straight after the failing system call, while errno still holds its reason. The
// failed_ mark is never taken back here, and it makes later writes refuse.
bool OutputFile::fail(std::string& error) {
  error = "cannot write " + path_.string() + ": " + std::generic_category().message(errno);
  failed_ = true;
  return false;
}

// A single write may take only part of the text: if 4096 of 70000 bytes go out, the loop carries
// on with the other 65904. rest is a view into pending_, so pending_ must not change until the
// loop is done.
bool OutputFile::flush(std::string& error) {
  std::string_view rest = pending_;
  while (!rest.empty()) {
    const ssize_t n = ::write(fd_, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(error);
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  pending_.clear();
  return true;
}

// True means the text was accepted, not that it is in the file: text stays in memory until 65536
// bytes are gathered.
bool OutputFile::write(std::string_view text, std::string& error) {
  if (fd_ < 0 || failed_) {
    error = "cannot write " + path_.string();
    return false;
  }
  pending_ += text;
  return pending_.size() < kWriteChunkBytes || flush(error);
}

// The descriptor is closed even when flushing failed, and the check of ok keeps the first reason
// from being replaced by a later one. Setting fd_ to -1 makes a second call, such as the
// destructor's, do no more than report the earlier outcome.
bool OutputFile::close(std::string& error) {
  if (fd_ < 0) return !failed_;
  bool ok = !failed_ && flush(error);
  if (::close(fd_) != 0 && ok) ok = fail(error);
  fd_ = -1;
  return ok;
}

// Parts that may be absent differ in form: without a controller its fields are left out, without a
// carrier that key is left out, but "player" is written either way, as null when there is none.
// The last character must be the closing brace of the object, because dump_text removes it.
std::string trace_line(engine::Room& room, long long frame, const FrameRecord& record) {
  const runner::obj_game* g = runner::controller(room);
  const runner::obj_player* p = runner::runner_of(room);
  const runner::obj_cam* cam = runner::carrier(room);
  std::ostringstream o;
  using json::number;
  o << "{\"frame\": " << frame << ", \"rooms\": " << room.rooms_started();
  if (g) {
    o << ", \"mode\": " << g->screen.game_mode << ", \"distance\": " << number(g->run.distance)
      << ", \"hi_score\": " << number(g->run.hi_score) << ", \"coins\": " << number(room.score())
      << ", \"star\": " << g->run.star << ", \"next_star\": " << g->run.next_star
      << ", \"tut\": " << (g->run.tut ? 1 : 0) << ", \"selected\": " << g->chars.selected
      << ", \"step\": " << g->stream.step << ", \"clock\": " << g->stream.clock
      << ", \"current_level\": " << json::quote(g->stream.current_level);
  }
  o << ", \"player\": ";
  if (p) {
    o << "{\"x\": " << number(p->x) << ", \"y\": " << number(p->y) << ", \"vsp\": " << number(p->vsp)
      << ", \"hsp\": " << number(p->hsp) << ", \"run_direction\": " << p->run_direction
      << ", \"in_air\": " << p->in_air << ", \"wall\": " << p->wall << "}";
  } else {
    o << "null";
  }
  if (cam) {
    o << ", \"carrier\": {\"x\": " << number(cam->x) << ", \"y\": " << number(cam->y) << ", \"c\": " << cam->c
      << ", \"s\": " << number(cam->s) << ", \"h\": " << number(cam->h) << ", \"lock\": " << cam->lock
      << ", \"tut\": " << cam->tut << ", \"pass_count\": " << cam->pass_count
      << ", \"last_score\": " << number(cam->last_score) << ", \"pay_amount\": " << number(cam->pay_amount)
      << ", \"pay_dn\": " << cam->pay_dn << "}";
  }
  const engine::View& v = room.view(1);
  o << ", \"view\": {\"x\": " << number(v.x) << ", \"y\": " << number(v.y) << ", \"w\": " << number(v.w)
    << ", \"h\": " << number(v.h) << "}";
  // The map sorts by type name, so the output does not depend on the order in which the room holds
  // its instances.
  std::map<std::string, int> counts;
  for (engine::Instance* i : room.all()) ++counts[engine::TypeRegistry::get().info(i->type()).name];
  o << ", \"counts\": {";
  // Only the first entry goes without a comma in front; the flag is set again before each list.
  bool first = true;
  for (const auto& [name, n] : counts) {
    o << (first ? "" : ", ") << json::quote(name) << ": " << n;
    first = false;
  }
  o << "}, \"sounds\": [";
  first = true;
  for (const auto& [name, priority] : record.sounds) {
    o << (first ? "" : ", ") << "[" << json::quote(name) << ", " << priority << "]";
    first = false;
  }
  o << "], \"haptics\": [";
  first = true;
  for (int h : record.haptics) {
    o << (first ? "" : ", ") << h;
    first = false;
  }
  o << "], \"services\": " << services::to_json(record.calls) << ", \"front\": " << frontend::trace_json(room)
    << "}";
  return o.str();
}

std::string dump_text(engine::Room& room, long long frame, const FrameRecord& record,
                      const std::filesystem::path& workdir) {
  std::string line = trace_line(room, frame, record);
  line.pop_back();  // reopen the object
  std::ostringstream o;
  o << line << ", \"chain\": [";
  if (const runner::obj_game* g = runner::controller(room)) {
    bool first = true;
    for (const auto& name : g->stream.level_list) {
      o << (first ? "" : ", ") << json::quote(name.text());
      first = false;
    }
  }
  o << "], \"files\": {";
  bool first = true;
  for (auto file : {runner::save::kSettingsFile, runner::save::kCharFile}) {
    auto loaded = engine::ds::load_map(workdir / file);
    // A save file that does not load is left out and is not an error, so "files" may be {}. The
    // flag follows what was written, not the position in the loop, so a skipped first file leaves
    // no stray comma.
    if (!loaded.ok()) continue;
    o << (first ? "" : ", ") << json::quote(file) << ": " << json::object(loaded.map);
    first = false;
  }
  // The first brace closes "files", the second closes the object reopened above.
  o << "}}";
  return o.str();
}

}  // namespace app
