#pragma once
// The spelling of one value shared by the list, stack and store text forms: a number is
// "n" and its shortest exact decimal form (locale-free, so it reads back to the same double
// on every device), a text is "t" and a quoted text. Quoted texts hold only printable ASCII:
// every other byte, the quote and the backslash are escaped, so a text never breaks a line
// or a list. Readers accept only the one spelling the writers produce; anything else is a
// damaged or edited form.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/value.h"

namespace engine::ds::codec {

void append_number(std::string& out, double d);
void append_quoted(std::string& out, std::string_view text);
void append_value(std::string& out, const Value& v);

// Each reader consumes its token from the front of `in` and leaves `in` after it; on
// failure it returns nullopt and `in` is unspecified.
std::optional<double> read_number(std::string_view& in);
std::optional<std::string> read_quoted(std::string_view& in);
std::optional<Value> read_value(std::string_view& in);

// A sequence of values as `header` "(" value "," value … ")". The closing bracket makes a
// cut-off form unreadable instead of a shorter sequence.
std::string write_sequence(std::string_view header, const std::vector<Value>& items);
std::optional<std::vector<Value>> read_sequence(std::string_view header, std::string_view text);

}  // namespace engine::ds::codec
