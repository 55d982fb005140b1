/*
 * is_valid_utf8 steps through the text by the length sequence_length finds and stops at the first
 * malformed sequence. utf16_length does no such check and counts from lead bytes alone.
 */
#include "lib/runtime/utf8.h"

namespace runtime {
namespace {

// Length of the sequence that starts at text[i], or 0 when it is malformed.
std::size_t sequence_length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // Limits for the second byte only. Raising low after E0 or F0 shuts out overlong forms, lowering
  // high after ED shuts out surrogates, and after F4 anything past U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Must come before the reads below: E2 82 at the end of the text needs three bytes and has two.
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = sequence_length(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::size_t utf16_length(std::string_view text) {
  std::size_t units = 0;
  // For 61 F0 9F 98 80 the first byte adds one, F0 adds two and the continuation bytes none: three
  // units.
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++units;  // one unit per lead byte
    if (c >= 0xF0) ++units;           // four-byte sequences need a surrogate pair
  }
  return units;
}

}  // namespace runtime
