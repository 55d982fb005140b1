#pragma once
// The form of one diagnostic line, shared by the service and the desktop program: a time
// (UTC, milliseconds) and a level before the text on a terminal or in a file; under systemd,
// where the stream is the journal, the sd-daemon priority prefix ("<6>") instead, since the
// journal keeps its own time for every line.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace log_line {

enum class Level { Error, Warning, Info };

// "ERROR", "WARN", "INFO".
std::string_view level_name(Level level);

// The syslog priority of the level: 3, 4 or 6.
int journal_priority(Level level);

// "2026-12-18T05:41:39.123Z"
std::string utc_time_text(std::chrono::system_clock::time_point time);

// "2026-12-18T05:41:39.123Z INFO  text": for a terminal, a file or a pipe.
std::string plain_line(Level level, std::string_view text, std::chrono::system_clock::time_point time);

// "<6>text": for a stream that is the journal.
std::string journal_line(Level level, std::string_view text);

// Called with the plain form of a line just written (for a log file).
using PlainLineSink = std::function<void(std::string_view plain)>;

// Writes the line to `stream` (standard output or error) in the form that stream takes,
// with a line end, flushed; a missing or closed stream drops it. Whether the stream is the
// journal is read from JOURNAL_STREAM once per stream. One process-wide lock is held for the
// write and for `also`, so lines of different threads never mix. Any thread.
void write_line(std::FILE* stream, Level level, std::string_view text, const PlainLineSink& also = {});

// Whether `journal_stream` (the value systemd puts in JOURNAL_STREAM: "<device>:<inode>")
// names the file that `stream` writes to. False without the variable, when it names
// another file (the stream was redirected), and always on Windows.
bool is_journal_stream(std::FILE* stream, const char* journal_stream);

}  // namespace log_line
