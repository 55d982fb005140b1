/*
 * Escapes and unescapes bytes for the URL code, with an encode set deciding which bytes are
 * written as %XX. The percent sign is in none of the sets, so escapes already present in the input
 * pass through encoding unchanged.
 */
#include "lib/url/percent_encoding.h"

#include <cstdio>

namespace url::detail {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool in_encode_set(unsigned char b, EncodeSet set) {
  // Bytes from 0x7F up count as controls, so every byte of a multi-byte UTF-8 character is escaped
  // in each set: é becomes %C3%A9.
  const bool c0 = b < 0x20 || b > 0x7E;
  if (set == EncodeSet::C0Control) return c0;
  if (set == EncodeSet::Fragment) return c0 || b == ' ' || b == '"' || b == '<' || b == '>' || b == '`';
  const bool query = c0 || b == ' ' || b == '"' || b == '#' || b == '<' || b == '>';
  if (set == EncodeSet::Query) return query;
  if (set == EncodeSet::SpecialQuery) return query || b == '\'';
  const bool path = query || b == '?' || b == '^' || b == '`' || b == '{' || b == '}';
  if (set == EncodeSet::Path) return path;
  return path || b == '/' || b == ':' || b == ';' || b == '=' || b == '@' || b == '[' || b == '\\' ||
         b == ']' || b == '|';
}

void append_percent_encoded(std::string& out, unsigned char byte, EncodeSet set) {
  if (!in_encode_set(byte, set)) {
    out.push_back(static_cast<char>(byte));
    return;
  }
  char buffer[4];
  std::snprintf(buffer, sizeof buffer, "%%%02X", byte);
  out.append(buffer, 3);
}

std::string percent_encode(std::string_view input, EncodeSet set) {
  std::string out;
  for (char c : input) append_percent_encoded(out, static_cast<unsigned char>(c), set);
  return out;
}

std::string percent_decode(std::string_view input) {
  std::string out;
  for (std::size_t i = 0; i < input.size(); ++i) {
    // A percent sign without two hex digits after it is copied as it stands: "%4" stays "%4",
    // while "%41" gives "A".
    if (input[i] == '%' && i + 2 < input.size() && hex_value(input[i + 1]) >= 0 &&
        hex_value(input[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex_value(input[i + 1]) * 16 + hex_value(input[i + 2])));
      i += 2;
    } else {
      out.push_back(input[i]);
    }
  }
  return out;
}

}  // namespace url::detail
