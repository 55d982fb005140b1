/*
 * Validates, repairs and measures UTF-8. Validation and repair step through the bytes with one
 * shared routine that judges the sequence at a position, and differ in what they do with a bad
 * one: stop, or write a replacement and skip it. The UTF-16 count looks at single bytes without
 * validating, so its result has meaning for well-formed text.
 */
#include "core/utf8/utf8.hpp"

#include <cstdint>

namespace utf8 {
namespace {

// Length of the valid sequence at `at`, or 0 with `invalid_length` the bytes to replace.
std::size_t valid_sequence(std::string_view s, std::size_t at, std::size_t& invalid_length) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(at);
  invalid_length = 1;
  if (lead < 0x80) return 1;
  // `need` is the number of continuation bytes. The narrowed range applies to the first of them:
  // E0 and F0 raise the lower bound against overlongs, ED lowers the upper one against surrogates,
  // and F4 against anything past U+10FFFF.
  std::size_t need = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) need = 1;
  else if (lead == 0xE0) {
    need = 2;
    low = 0xA0;
  } else if (lead >= 0xE1 && lead <= 0xEC) need = 2;
  else if (lead == 0xED) {
    need = 2;
    high = 0x9F;
  } else if (lead >= 0xEE && lead <= 0xEF) need = 2;
  else if (lead == 0xF0) {
    need = 3;
    low = 0x90;
  } else if (lead >= 0xF1 && lead <= 0xF3) need = 3;
  else if (lead == 0xF4) {
    need = 3;
    high = 0x8F;
  } else return 0;
  for (std::size_t k = 1; k <= need; ++k) {
    if (at + k >= s.size()) return 0;
    const unsigned char next = byte(at + k);
    const unsigned char lo = k == 1 ? low : 0x80;
    const unsigned char hi = k == 1 ? high : 0xBF;
    if (next < lo || next > hi) return 0;
    // Grows with each accepted byte, so E2 82 cut short is replaced as one unit of 2, while ED A0
    // fails at its second byte and leaves 1.
    invalid_length = k + 1;
  }
  return need + 1;
}

}  // namespace

bool is_valid(std::string_view bytes) {
  std::size_t invalid = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = valid_sequence(bytes, at, invalid);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

// `at` must be below the size, since the lead byte is read without a check.
std::size_t sequence_length(std::string_view bytes, std::size_t at) {
  std::size_t invalid = 0;
  return valid_sequence(bytes, at, invalid);
}

std::string to_lossy(std::string_view bytes) {
  std::string out;
  // A starting size, not a limit: one bad byte grows to three.
  out.reserve(bytes.size());
  std::size_t invalid = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = valid_sequence(bytes, at, invalid);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      // At least 1, so the loop moves on even when the lead byte itself is bad.
      at += invalid;
    } else {
      out.append(bytes.substr(at, length));
      at += length;
    }
  }
  return out;
}

std::size_t utf16_length(std::string_view text) {
  std::size_t units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++units;  // one unit per lead byte
    if (c >= 0xF0) ++units;           // four-byte sequences need a surrogate pair
  }
  return units;
}

}  // namespace utf8
