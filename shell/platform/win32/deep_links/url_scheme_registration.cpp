/*
 * Writes the four per-user registry values that tie a URL scheme to a program. The public function
 * builds the table of key, name and value, and one helper writes each row, creating missing keys
 * on the way. The rows go in order and the first failure ends the call, leaving the earlier values
 * in place.
 */
#include "url_scheme_registration.h"

#include <windows.h>

#include "core/wide_text/wide_text.hpp"

namespace deep_links {
namespace {

// Creates (or opens) the key and sets one string value; an empty name is the default value.
core::Status set_string(const std::wstring& key_path, const wchar_t* name, const std::wstring& value) {
  HKEY key = nullptr;
  LSTATUS code = RegCreateKeyExW(HKEY_CURRENT_USER, key_path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_SET_VALUE, nullptr, &key, nullptr);
  if (code == ERROR_SUCCESS) {
    // A REG_SZ size is in bytes and counts the terminator, so the empty "URL Protocol" value is
    // written as 2 bytes.
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    code = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes);
    RegCloseKey(key);
  }
  if (code != ERROR_SUCCESS) {
    return core::fail("Failed to register the URL scheme at HKEY_CURRENT_USER\\" +
                      wide_text::to_utf8(key_path) + ": Windows error code " + std::to_string(code));
  }
  return core::Done{};
}

}  // namespace

core::Status register_url_scheme(std::string_view scheme, std::string_view identifier,
                                 const std::wstring& program_path) {
  const std::wstring root = L"Software\\Classes\\" + wide_text::to_wide(scheme);
  // The quotes in the command row keep a program path with spaces whole and hand the URL over as
  // one argument.
  const struct {
    std::wstring key;
    const wchar_t* name;
    std::wstring value;
  } values[] = {
      {root, L"", L"URL:" + wide_text::to_wide(identifier) + L" protocol"},
      {root, L"URL Protocol", L""},
      {root + L"\\DefaultIcon", L"", program_path + L",0"},
      {root + L"\\shell\\open\\command", L"", L"\"" + program_path + L"\" \"%1\""},
  };
  for (const auto& value : values) {
    if (auto set = set_string(value.key, value.name, value.value); !set.ok()) return set;
  }
  return core::Done{};
}

}  // namespace deep_links
