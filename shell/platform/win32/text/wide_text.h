#pragma once
// UTF-8 (the program's texts) to and from UTF-16 (the Windows API's): the updater service's
// conversion, shared so both programs treat unpaired surrogates alike.

#include "platform/win32/wide_text.hpp"

namespace win32_text {

using platform::win32::to_utf8;
using platform::win32::to_wide;

}  // namespace win32_text
