#pragma once
// The Windows toast document for the Win32 notifier. Pure functions.

#include <string>
#include <string_view>

namespace notifications {

// The identity Windows registers for Windows PowerShell; toasts are shown
// under it so no identity of our own has to be installed.
inline constexpr std::string_view kPowerShellAppId =
    "{1AC14E77-02E7-4E5D-B744-2EB1AE5198B7}\\WindowsPowerShell\\v1.0\\powershell.exe";

// The five XML special characters become entities, line feed and carriage
// return character references.
std::string escape_xml(std::string_view text);

// A short toast with the title and body as its two text lines and the
// default sound; "ToastGeneric" from OS major version 7 on, else "ToastText04".
std::string build_toast_xml(std::string_view title, std::string_view body, unsigned os_major_version);

}  // namespace notifications
