/*
 * Both functions hand append_to_log_file to log_line::write_line, so one call serves the stream
 * and the log file.
 */
#include "runtime/stdout_lines.h"

#include <cstdio>

#include "runtime/log_file.h"

namespace runtime {

void print_line(std::string_view line, Level level) {
  log_line::write_line(stdout, level, line, append_to_log_file);
}

void print_error_line(std::string_view line) {
  log_line::write_line(stderr, Level::Error, line, append_to_log_file);
}

}  // namespace runtime
