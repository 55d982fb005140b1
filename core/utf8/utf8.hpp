#pragma once
// UTF-8 checks, measures and repair for bytes from outside (connections, files, the command
// line). Pure; safe on any thread.
#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// Well-formed UTF-8: no overlongs, no surrogates, nothing past U+10FFFF.
bool is_valid(std::string_view bytes);

// The length of the well-formed sequence that starts at `at`; 0 when none starts there.
std::size_t sequence_length(std::string_view bytes, std::size_t at);

// The bytes as text, each maximal subpart of an ill-formed sequence replaced by one U+FFFD
// (the Unicode and WHATWG practice): "a\x80\x80z" gives two, a sequence cut short ("\xE2\x82")
// one.
std::string to_lossy(std::string_view bytes);

// How many UTF-16 code units the (well-formed) text takes: two for each character outside the
// Basic Multilingual Plane, one for every other.
std::size_t utf16_length(std::string_view text);

}  // namespace utf8
