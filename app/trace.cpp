#include "app/trace.h"

#include <map>
#include <sstream>

#include "app/json.h"
#include "engine/data/store.h"
#include "runner/game.h"
#include "runner/obj_cam.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"
#include "runner/save_files.h"

namespace app {

std::string trace_line(engine::Room& room, long long frame, const FrameRecord& record) {
  const runner::obj_game* g = runner::controller(room);
  const runner::obj_player* p = runner::runner_of(room);
  const runner::obj_cam* cam = runner::carrier(room);
  std::ostringstream o;
  using json::number;
  o << "{\"frame\": " << frame << ", \"rooms\": " << room.rooms_started();
  if (g) {
    o << ", \"mode\": " << g->game_mode << ", \"distance\": " << number(g->distance)
      << ", \"hi_score\": " << number(g->hi_score) << ", \"coins\": " << number(room.score())
      << ", \"star\": " << g->star << ", \"next_star\": " << g->next_star << ", \"tut\": " << g->tut
      << ", \"selected\": " << g->selected << ", \"step\": " << g->step << ", \"clock\": " << g->clock
      << ", \"current_level\": " << json::quote(g->current_level);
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
  std::map<std::string, int> counts;
  for (engine::Instance* i : room.all()) ++counts[engine::TypeRegistry::get().info(i->type()).name];
  o << ", \"counts\": {";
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
  o << "], \"services\": " << services::to_json(record.calls) << "}";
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
    for (const auto& name : g->level_list) {
      o << (first ? "" : ", ") << json::quote(name.text());
      first = false;
    }
  }
  o << "], \"files\": {";
  bool first = true;
  for (auto file : {runner::save::kSettingsFile, runner::save::kCharFile}) {
    auto loaded = engine::ds::load_map(workdir / file);
    if (!loaded.ok()) continue;
    o << (first ? "" : ", ") << json::quote(file) << ": " << json::object(loaded.map);
    first = false;
  }
  o << "}}";
  return o.str();
}

}  // namespace app
