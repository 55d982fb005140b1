#include "runtime/stdout_lines.h"

#include <cstdio>
#include <mutex>

#include "runtime/log_file.h"

namespace runtime {
namespace {

std::mutex mutex;

void write_serialised(std::FILE* stream, Level level, std::string_view text) {
  std::lock_guard lock(mutex);
  append_to_log_file(log_line::write_line(stream, level, text));
}

}  // namespace

void print_line(std::string_view line, Level level) { write_serialised(stdout, level, line); }

void print_error_line(std::string_view line) { write_serialised(stderr, Level::Error, line); }

}  // namespace runtime
