/*
 * Walks a text one UTF-8 sequence at a time and appends each piece either unchanged or as an
 * escape. The sequence length decides first: zero sends a single byte out in hex, and anything
 * else is decoded to a code point that selects the escape. Both public functions run this same
 * loop and differ only in the quoting flag and the surrounding quotes.
 */
#include "core/debug_text/debug_text.hpp"

#include <cstdint>

#include "core/utf8/utf8.hpp"

namespace debug_text {
namespace {

constexpr char hex[] = "0123456789abcdef";

// Takes the lowest hex digit first and inserts it in front, so 0x1b builds "b", then "1b", with no
// leading zeros.
void append_code_point_escape(std::string& out, std::uint32_t code_point) {
  std::string digits;
  do {
    digits.insert(digits.begin(), hex[code_point & 0xF]);
    code_point >>= 4;
  } while (code_point != 0);
  out += "\\u{" + digits + "}";
}

// Expects one complete, valid sequence. Masks strip the marker bits and each continuation byte
// adds six bits: C2 85 gives 2 << 6 | 5 = 0x85.
std::uint32_t decode(std::string_view sequence) {
  const auto byte = [&](std::size_t k) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(sequence[k]));
  };
  switch (sequence.size()) {
    case 1: return byte(0);
    case 2: return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    case 3: return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    default:
      return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
  }
}

bool is_control_or_separator(std::uint32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F) || code_point == 0x2028 ||
         code_point == 0x2029;
}

// Appends `text` with controls, line separators and invalid bytes escaped; when `quoting`,
// a quote or backslash gets a backslash before it.
void append_escaped(std::string& out, std::string_view text, bool quoting) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8::sequence_length(text, at);
    if (length == 0) {
      const auto byte = static_cast<unsigned char>(text[at]);
      out += "\\x";
      out += hex[byte >> 4];
      out += hex[byte & 0xF];
      // Only one byte is consumed, so after a truncated E2 80 the following x is still read as
      // itself.
      ++at;
      continue;
    }
    const std::string_view sequence = text.substr(at, length);
    at += length;
    const std::uint32_t code_point = decode(sequence);
    switch (code_point) {
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '\t': out += "\\t"; continue;
      case '\0': out += "\\0"; continue;
      case '"':
      case '\\':
        if (quoting) out += '\\';
        out += sequence;
        continue;
      default:
        if (is_control_or_separator(code_point)) append_code_point_escape(out, code_point);
        else out += sequence;
    }
  }
}

}  // namespace

std::string quoted(std::string_view text) {
  std::string out = "\"";
  append_escaped(out, text, true);
  return out + "\"";
}

std::string controls_escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  append_escaped(out, text, false);
  return out;
}

}  // namespace debug_text
