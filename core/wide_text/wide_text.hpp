#pragma once
// UTF-8 (the programs' texts) to and from UTF-16 (the Windows API's). Windows only; pure.
#include <string>
#include <string_view>

namespace wide_text {

std::wstring to_wide(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string to_utf8(std::wstring_view text);

}  // namespace wide_text
