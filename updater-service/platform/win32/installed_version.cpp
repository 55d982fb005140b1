/*
 * Reads one string value from the machine-wide registry and returns it as UTF-8, or a failure
 * naming the step that went wrong. An owner object closes the key on each return path, and
 * decoding happens only after the value's type has been checked.
 */
#include "platform/installed_version.hpp"

#include <windows.h>

#include <cstring>
#include <vector>

#include "core/os_error/os_error.hpp"
#include "core/wide_text/wide_text.hpp"

namespace platform {
namespace {

constexpr const wchar_t* version_key = L"SOFTWARE\\quorvelant\\Jexa Helpdesk";
constexpr const wchar_t* version_value = L"Version";

class KeyOwner {
public:
    HKEY key = nullptr;
    ~KeyOwner() {
        if (key) RegCloseKey(key);
    }
};

std::string decode_value(const std::vector<BYTE>& data, DWORD size, DWORD type) {
    // The size is in bytes and a UTF-16 unit takes two: "1.2" stored with its terminator is 8
    // bytes, so 4 units, then 3 once the trailing null is stripped.
    std::wstring text(size / 2, L'\0');
    std::memcpy(text.data(), data.data(), text.size() * 2);  // an odd last byte is dropped
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    // Trailing nulls are gone by now, so those left separate the strings: "a\0b\0\0" becomes
    // "a\nb".
    if (type == REG_MULTI_SZ) {
        for (auto& c : text) {
            if (c == L'\0') c = L'\n';
        }
    }
    return wide_text::to_utf8(text);
}

}  // namespace

core::Result<std::string> read_installed_version() {
    KeyOwner opened;
    if (const LSTATUS code = RegOpenKeyExW(HKEY_LOCAL_MACHINE, version_key, 0, KEY_READ, &opened.key);
        code != ERROR_SUCCESS) {
        opened.key = nullptr;
        return core::fail("Failed to open registry key: " + os_error::text(static_cast<int>(code)));
    }
    std::vector<BYTE> data(2048);
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(data.size());
    LSTATUS code = RegQueryValueExW(opened.key, version_value, nullptr, &type, data.data(), &size);
    // The failed call stored the needed byte count in size; looping covers a value that grows
    // between two calls.
    while (code == ERROR_MORE_DATA) {
        data.resize(size);
        code = RegQueryValueExW(opened.key, version_value, nullptr, &type, data.data(), &size);
    }
    if (code != ERROR_SUCCESS) {
        return core::fail("Failed to read Version value: " + os_error::text(static_cast<int>(code)));
    }
    if (type != REG_SZ && type != REG_EXPAND_SZ && type != REG_MULTI_SZ) {
        return core::fail("Failed to read Version value: " + os_error::text(ERROR_BAD_FILE_TYPE));
    }
    return decode_value(data, size, type);
}

}  // namespace platform
