#include "app/log.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "app/timings.hpp"
#include "platform/names.hpp"

namespace app {
namespace {

std::mutex output_mutex;

bool is_journal(std::FILE* stream) {
    static const bool out = log_line::is_journal_stream(stdout, std::getenv("JOURNAL_STREAM"));
    static const bool err = log_line::is_journal_stream(stderr, std::getenv("JOURNAL_STREAM"));
    return stream == stdout ? out : err;
}

void write_line(std::FILE* stream, Level level, std::string_view text) {
    const bool journal = is_journal(stream);
    std::lock_guard lock(output_mutex);
    const std::string line = journal ? log_line::journal_line(level, text)
                                     : log_line::plain_line(level, text, std::chrono::system_clock::now());
    // A missing or closed stream drops the line silently.
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

void pause_after_logging() { std::this_thread::sleep_for(timings().log_write_delay); }

}  // namespace

void log_message(std::string_view text, Level level) {
    write_line(stdout, level, text);
    pause_after_logging();
}

void print_line(std::string_view text, Level level) { write_line(stdout, level, text); }

void print_error_line(std::string_view text) { write_line(stderr, Level::Error, text); }

void print_and_log(std::string_view text) {
    if (platform::repeats_printed_and_logged_lines()) print_line(text);
    log_message(text);
}

void print_error_and_log(std::string_view text) {
    print_error_line(text);
    if (platform::repeats_printed_and_logged_lines()) log_message(text, Level::Error);
    else pause_after_logging();
}

}  // namespace app
