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

}  // namespace platform
