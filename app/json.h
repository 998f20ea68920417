#pragma once
// The little JSON the harness speaks: writing trace lines, and reading the flat objects of
// scripted service answers.

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/map.h"

namespace app::json {

std::string quote(std::string_view text);
// A number as JSON: whole numbers without a fraction, null for one JSON cannot hold.
std::string number(double v);
std::string value(const engine::ds::Value& v);
// {"key": value, ...} in key order.
std::string object(const engine::ds::Map& m);

// Parses one flat object of texts and numbers ({"id":101,"currname":"coins"}); nullopt for
// anything else.
std::optional<engine::ds::Map> parse_object(std::string_view text);

}  // namespace app::json
