#pragma once
// JSON spelling of values, shared by every place that writes JSON (the harness trace and
// the services' call log).

#include <string>
#include <string_view>

#include "engine/data/value.h"

namespace engine::ds {

// A quoted JSON string; control characters escaped, UTF-8 passed through.
std::string json_text(std::string_view text);
// The shortest decimal that reads back as `d`; whole numbers without a fraction, and null
// for what JSON cannot hold (infinities, not-a-number).
std::string json_number(double d);
std::string json_value(const Value& v);

}  // namespace engine::ds
