/*
 * Takes one snapshot of the running processes and returns each one's executable name in UTF-8,
 * duplicates kept; without a snapshot the list is empty.
 */
#include "platform/processes.hpp"

#include <windows.h>
#include <tlhelp32.h>

#include "core/wide_text/wide_text.hpp"

namespace platform {

std::vector<std::string> running_image_names() {
    std::vector<std::string> names;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return names;
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless dwSize is set first.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        names.push_back(wide_text::to_utf8(entry.szExeFile));
    }
    CloseHandle(snapshot);
    return names;
}

}  // namespace platform
