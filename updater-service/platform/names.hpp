#pragma once
// Texts that name the platform, and how the service's lines reach its log.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The manifest's platform key: "linux-x86_64" here, "windows-x86_64" on Windows.
std::string_view platform_key();

// Image names of the desktop program, compared exactly (no case folding).
const std::vector<std::string>& desktop_process_names();

// Replaces the names; only the test build of the program calls it (a desktop program of
// another test run on the same machine must not make its background checks skip).
void set_desktop_process_names(std::vector<std::string> names);

// Words of the service's lines for the platform's own pieces.
std::string_view pipe_api_name();            // "Windows API" | "Unix socket API"
std::string_view listener_handle_label();    // "Pipe handle" | "Socket descriptor"
std::string_view read_call_name();           // "ReadFile" | "recv"
std::string_view installed_version_store();  // "registry" | "settings file"
std::string_view listener_access_line();     // how every local user may connect

// Whether a line that is printed and then logged is written twice, as on Windows, or once,
// as on Linux, where the journal would keep both copies.
bool repeats_printed_and_logged_lines();

}  // namespace platform
