#pragma once
// Percent-encode sets of the URL parser, working on UTF-8 bytes.

#include <string>
#include <string_view>

namespace url::detail {

enum class EncodeSet { C0Control, Fragment, Query, SpecialQuery, Path, Userinfo };

bool in_encode_set(unsigned char byte, EncodeSet set);
void append_percent_encoded(std::string& out, unsigned char byte, EncodeSet set);
std::string percent_encode(std::string_view input, EncodeSet set);
std::string percent_decode(std::string_view input);

}  // namespace url::detail
