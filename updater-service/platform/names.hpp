#pragma once
// Texts that name the platform.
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

}  // namespace platform
