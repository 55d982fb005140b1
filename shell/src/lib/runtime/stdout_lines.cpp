/*
 * Both print functions end in write_line, which sends a line to its stream and a plain copy to the
 * log file. One mutex covers both writes, so lines from several threads stay whole and keep the
 * same order in each.
 */
#include "lib/runtime/stdout_lines.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "lib/runtime/log_file.h"

namespace runtime {
namespace {

std::mutex mutex;

bool is_journal(std::FILE* stream) {
  // Both answers are worked out once, on first use, and kept for the life of the process.
  static const bool out = log_line::is_journal_stream(stdout, std::getenv("JOURNAL_STREAM"));
  static const bool err = log_line::is_journal_stream(stderr, std::getenv("JOURNAL_STREAM"));
  return stream == stdout ? out : err;
}

void write_line(std::FILE* stream, Level level, std::string_view text) {
  const bool journal = is_journal(stream);
  std::lock_guard lock(mutex);
  // The time is taken under the lock, so stamps are read in the order the lines are written.
  const std::string plain = log_line::plain_line(level, text, std::chrono::system_clock::now());
  const std::string line = journal ? log_line::journal_line(level, text) : plain;
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
  append_to_log_file(plain);
}

}  // namespace

void print_line(std::string_view line, Level level) { write_line(stdout, level, line); }

void print_error_line(std::string_view line) { write_line(stderr, Level::Error, line); }

}  // namespace runtime
