#pragma once
// The log file that support can ask users for: every diagnostic line (stdout_lines.h) with
// its time and level. When a line would take the file past its bound, the file becomes
// "<name>.1" (replacing the one before) and a new file starts, so the two never hold more
// than twice the bound. The folder and the files are the user's alone. Written
// under the lines' lock (log_line::write_line); not thread-safe on its own.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/result/result.hpp"

namespace runtime {

inline constexpr std::uintmax_t kLogFileBound = 1024 * 1024;

// Starts writing the lines to `path` (appending to what is there), creating its folder.
// A failure leaves the lines on the standard streams only.
core::Status open_log_file(const std::filesystem::path& path, std::uintmax_t bound = kLogFileBound);
// Stops writing to the file.
void close_log_file();

// One line (a line end is added); nothing while no file is open. A line longer than the
// bound is cut to it.
void append_to_log_file(std::string_view line);

}  // namespace runtime
