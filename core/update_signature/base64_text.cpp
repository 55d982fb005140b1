/*
 * Turns base64 into text in two checked steps, each with its own error prefix. The base64 is
 * examined symbol by symbol before the decoder runs, so that a refusal can name the offending byte
 * and offset. The decoded bytes must then be valid UTF-8; if they are not, a slower search finds
 * where they go wrong.
 */
#include <optional>

#include "core/minisign/minisign_crypto.hpp"
#include "core/update_signature/update_signature.hpp"
#include "core/utf8/utf8.hpp"

namespace update_signature {
namespace {

int symbol_value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Names what is wrong with malformed base64; empty when it is well formed.
std::optional<std::string> base64_problem(std::string_view text) {
  // Takes only the '=' at the end as padding. One further in stays among the symbols and is
  // refused: "QQ=A" gives invalid byte 61 at offset 2.
  std::size_t symbols = text.size();
  while (symbols > 0 && text[symbols - 1] == '=') --symbols;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (k < symbols ? symbol_value(text[k]) < 0 : false) {
      return "Invalid byte " + std::to_string(static_cast<unsigned char>(text[k])) + ", offset " +
             std::to_string(k) + ".";
    }
  }
  // One leftover symbol carries 6 bits, too few for a byte.
  if (symbols % 4 == 1) return "Encoded text cannot have a 6-bit remainder.";
  const std::size_t padding = text.size() - symbols;
  const std::size_t expected_padding = symbols % 4 == 0 ? 0 : 4 - symbols % 4;
  if (padding != expected_padding) return "Invalid padding";
  if (symbols % 4 != 0) {
    const int last = symbol_value(text[symbols - 1]);
    // Two leftover symbols hold 12 bits for one byte, so the last has 4 unused bits; three hold 18
    // for two bytes and leave 2. These must be zero: "QQ==" passes (Q is 16), "QR==" does not (R
    // is 17).
    const int unused_bits_mask = symbols % 4 == 2 ? 0x0F : 0x03;
    if ((last & unused_bits_mask) != 0) {
      return "Invalid last symbol " + std::to_string(static_cast<unsigned char>(text[symbols - 1])) +
             ", offset " + std::to_string(symbols - 1) + ".";
    }
  }
  return std::nullopt;
}

std::size_t sequence_length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// Must be given invalid text: the remainder is then never empty, and reading its first byte is in
// bounds.
std::string utf8_problem(std::string_view bytes) {
  std::size_t valid_prefix = 0;
  // Goes on past an invalid prefix, because one that ends inside a character is invalid while a
  // longer one may be valid again.
  for (std::size_t n = 1; n <= bytes.size(); ++n) {
    if (utf8::is_valid(bytes.substr(0, n))) valid_prefix = n;
  }
  const std::string_view rest = bytes.substr(valid_prefix);
  const std::size_t wanted = sequence_length(static_cast<unsigned char>(rest[0]));
  bool continuations_ok = true;
  for (std::size_t k = 1; k < rest.size() && k < wanted; ++k) {
    continuations_ok = continuations_ok && (static_cast<unsigned char>(rest[k]) & 0xC0) == 0x80;
  }
  // Incomplete means the text ended too soon: "a\xE2\x82" has two of three bytes, from index 1.
  if (wanted > 1 && rest.size() < wanted && continuations_ok) {
    return "incomplete utf-8 byte sequence from index " + std::to_string(valid_prefix);
  }
  return "invalid utf-8 sequence of 1 bytes from index " + std::to_string(valid_prefix);
}

}  // namespace

core::Result<std::string> decode_base64_text(std::string_view text) {
  if (auto problem = base64_problem(text)) return core::fail("Base64 decode error: " + *problem);
  const auto bytes = minisign::crypto::base64_decode(text);
  if (!bytes) return core::fail("Base64 decode error: Invalid padding");
  std::string decoded(bytes->begin(), bytes->end());
  if (!utf8::is_valid(decoded)) return core::fail("UTF-8 conversion error: " + utf8_problem(decoded));
  return decoded;
}

}  // namespace update_signature
