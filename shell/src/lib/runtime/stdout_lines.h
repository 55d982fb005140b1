#pragma once
// Diagnostic lines on standard output: one call, one whole line, flushed at
// once so a reader on a pipe sees it while the program runs. Any thread.

#include <string_view>

namespace runtime {

void print_line(std::string_view line);

}  // namespace runtime
