#pragma once
// UTF-8 (the program's texts) to and from UTF-16 (the Windows API's). Pure functions.

#include <string>
#include <string_view>

namespace win32_text {

std::wstring to_wide(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string to_utf8(std::wstring_view text);

}  // namespace win32_text
