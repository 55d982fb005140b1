#pragma once
// The program's diagnostic lines: one call, one whole line with its time and level (or the
// journal's priority when the stream is systemd's journal, see core/log_line/log_line.hpp),
// flushed at once so a reader on a pipe sees it while the program runs. Once a log file is
// open (log_file.h) every line also goes there. Any thread.

#include <string_view>

#include "core/log_line/log_line.hpp"

namespace runtime {

using log_line::Level;

// On standard output.
void print_line(std::string_view line, Level level = Level::Info);
// On standard error, as an error.
void print_error_line(std::string_view line);

}  // namespace runtime
