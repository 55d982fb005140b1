#pragma once
// The service's lines, each with its time and level, or its journal priority when the
// stream is systemd's journal (core/log_line). Every line is written whole under one lock.
// `log_message` then holds the calling thread for timings().log_write_delay (5 ms), after
// the lock is released: every logged line costs its thread that pause, a loop that logs on
// each pass takes it on each pass, and callers never wait for one another's pauses.
// `print_line` and `print_error_line` write without the pause; standard error's lines are
// errors.
#include <string_view>

#include "core/log_line/log_line.hpp"

namespace app {

using log_line::Level;

void log_message(std::string_view text, Level level = Level::Info);
void print_line(std::string_view text, Level level = Level::Info);
void print_error_line(std::string_view text);
// One message printed, then logged. Windows writes it twice; Linux once, with the log
// pause (see platform::repeats_printed_and_logged_lines).
void print_and_log(std::string_view text);
// The same for a line on standard error that is then logged.
void print_error_and_log(std::string_view text);

}  // namespace app
