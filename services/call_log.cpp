/*
 * Writes recorded calls as JSON by appending to one string, with the same per-call writer serving
 * a single call and a list.
 */
#include "services/call_log.h"

#include "engine/data/json.h"

namespace services {
namespace {

void append_call(std::string& out, const Call& call) {
  out += '[';
  out += engine::ds::json_text(call.name);
  // The name always comes first, so each argument puts its comma in front; a call without
  // arguments is an array of one.
  for (const auto& arg : call.args) {
    out += ',';
    out += engine::ds::json_value(arg);
  }
  out += ']';
}

}  // namespace

std::string to_json(const Call& call) {
  std::string out;
  append_call(out, call);
  return out;
}

std::string to_json(const std::vector<Call>& calls) {
  std::string out = "[";
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (i > 0) out += ',';
    append_call(out, calls[i]);
  }
  out += ']';
  return out;
}

}  // namespace services
