/*
 * Asks Windows for the message of an error code, trims its end, and returns it as UTF-8 with the
 * code appended.
 */
#include "core/os_error/os_error.hpp"

#include <windows.h>

#include "core/wide_text/wide_text.hpp"

namespace os_error {

std::string text(int code) {
  wchar_t* message = nullptr;
  // With ALLOCATE_BUFFER the system stores a new buffer's address in `message`, hence the cast and
  // the LocalFree below.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::wstring text = length > 0 ? std::wstring(message, length) : L"Unknown error";
  if (message) LocalFree(message);
  // The system's messages end in a line break.
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
    text.pop_back();
  return wide_text::to_utf8(text) + " (os error " + std::to_string(code) + ")";
}

}  // namespace os_error
