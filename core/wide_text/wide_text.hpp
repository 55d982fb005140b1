#pragma once
// UTF-8 (the service's texts) to and from UTF-16 (the Windows API's).
#include <string>
#include <string_view>

namespace platform::win32 {

std::wstring to_wide(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string to_utf8(std::wstring_view text);

}  // namespace platform::win32
