/*
 * Writes values as JSON text and reads one flat object back into a map. Writing relies on the
 * engine's JSON functions, with object() joining their results on one line. Reading uses a small
 * parser that walks forward through the text, and the first failure ends the whole parse.
 */
#include "app/json.h"

#include <cstdlib>

#include "engine/data/json.h"

namespace app::json {

std::string quote(std::string_view text) {
  return engine::ds::json_text(text);
}

std::string number(double v) {
  return engine::ds::json_number(v);
}

std::string value(const engine::ds::Value& v) {
  return engine::ds::json_value(v);
}

std::string object(const engine::ds::Map& m) {
  std::string out = "{";
  bool first = true;
  for (const auto& [k, v] : m) {
    if (!first) out += ", ";
    first = false;
    out += quote(k) + ": " + value(v);
  }
  return out + "}";
}

namespace {

// Holds only a view, so the text must outlive it. After a failed read the position may be inside a
// token, so callers give up and do not retry.
struct Parser {
  std::string_view s;
  std::size_t i = 0;
  void ws() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  }
  // Skips blanks even when the character does not match, but leaves the other character unread, so
  // a caller can try another one.
  bool eat(char c) {
    ws();
    if (i < s.size() && s[i] == c) {
      ++i;
      return true;
    }
    return false;
  }
  std::optional<std::string> str() {
    ws();
    if (i >= s.size() || s[i] != '"') return std::nullopt;
    ++i;
    std::string out;
    while (i < s.size() && s[i] != '"') {
      char c = s[i++];
      if (c == '\\') {
        if (i >= s.size()) return std::nullopt;
        char e = s[i++];
        switch (e) {
          case 'n':
            out += '\n';
            break;
          case 't':
            out += '\t';
            break;
          case 'r':
            out += '\r';
            break;
          case '"':
          case '\\':
          case '/':
            out += e;
            break;
          default:
            return std::nullopt;
        }
      } else {
        out += c;
      }
    }
    // The text ran out before a closing quote.
    if (i >= s.size()) return std::nullopt;
    ++i;
    return out;
  }
  std::optional<double> num() {
    ws();
    std::string digits;
    // Gathers anything that could belong to a number and leaves the judging to strtod: "1-2" is
    // gathered, then refused, while "true" gathers nothing.
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '-' || s[i] == '+' ||
                            s[i] == '.' || s[i] == 'e' || s[i] == 'E'))
      digits += s[i++];
    if (digits.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(digits.c_str(), &end);
    if (!end || *end != '\0') return std::nullopt;
    return v;
  }
};

}  // namespace

std::optional<engine::ds::Map> parse_object(std::string_view text) {
  Parser p{text};
  engine::ds::Map m;
  if (!p.eat('{')) return std::nullopt;
  if (!p.eat('}')) {
    // A comma promises another key, so a trailing one fails in str().
    do {
      auto key = p.str();
      if (!key || !p.eat(':')) return std::nullopt;
      p.ws();
      if (p.i < text.size() && text[p.i] == '"') {
        auto v = p.str();
        if (!v) return std::nullopt;
        m.set(*key, *v);
      } else {
        auto v = p.num();
        if (!v) return std::nullopt;
        m.set(*key, *v);
      }
    } while (p.eat(','));
    if (!p.eat('}')) return std::nullopt;
  }
  p.ws();
  if (p.i != text.size()) return std::nullopt;
  return m;
}

}  // namespace app::json
