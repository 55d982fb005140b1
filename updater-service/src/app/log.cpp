/*
 * Sends text lines to standard output or error through log_line. Logged lines also pause the
 * calling thread; the combined calls ask the platform whether a message appears twice.
 */
#include "app/log.hpp"

#include <cstdio>
#include <thread>

#include "app/timings.hpp"
#include "platform/names.hpp"

namespace app {
namespace {

void pause_after_logging() { std::this_thread::sleep_for(timings().log_write_delay); }

}  // namespace

void log_message(std::string_view text, Level level) {
    log_line::write_line(stdout, level, text);
    pause_after_logging();
}

void print_line(std::string_view text, Level level) { log_line::write_line(stdout, level, text); }

void print_error_line(std::string_view text) { log_line::write_line(stderr, Level::Error, text); }

void print_and_log(std::string_view text) {
    if (platform::repeats_printed_and_logged_lines()) print_line(text);
    log_message(text);
}

void print_error_and_log(std::string_view text) {
    print_error_line(text);
    // Without the repeat the pause still follows, so the caller is held once either way.
    if (platform::repeats_printed_and_logged_lines()) log_message(text, Level::Error);
    else pause_after_logging();
}

}  // namespace app
