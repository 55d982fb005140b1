/*
 * Builds diagnostic lines and writes them out. write_line takes the process-wide lock, builds the
 * plain form with the current time, and sends the stream either that or the journal form. The sink
 * then gets the plain form in both cases, without the line end.
 */
#include "core/log_line/log_line.hpp"

#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace log_line {
namespace {

// Zeros fill up to the width, so 7 at width 3 becomes "007"; a longer number is kept whole, not
// cut.
void append_padded(std::string& out, std::int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width)
    out.append(static_cast<std::size_t>(width) - digits.size(), '0');
  out += digits;
}

bool is_journal(std::FILE* stream) {
  // Both answers are fixed at the first call, whichever stream it asks about, so a later change to
  // JOURNAL_STREAM or a redirection goes unnoticed.
  static const bool out = is_journal_stream(stdout, std::getenv("JOURNAL_STREAM"));
  static const bool err = is_journal_stream(stderr, std::getenv("JOURNAL_STREAM"));
  return stream == stdout ? out : stream == stderr && err;
}

}  // namespace

std::string_view level_name(Level level) {
  switch (level) {
    case Level::Error: return "ERROR";
    case Level::Warning: return "WARN";
    case Level::Info: break;
  }
  return "INFO";
}

int journal_priority(Level level) {
  switch (level) {
    case Level::Error: return 3;
    case Level::Warning: return 4;
    case Level::Info: break;
  }
  return 6;
}

std::string utc_time_text(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  // floor rounds towards the past, also before 1970, so the time left after taking off the day is
  // not negative.
  const auto millis = floor<milliseconds>(time);
  const auto day = floor<days>(millis);
  const year_month_day date{day};
  const hh_mm_ss clock{millis - day};
  std::string out;
  append_padded(out, static_cast<int>(date.year()), 4);
  out += '-';
  append_padded(out, static_cast<unsigned>(date.month()), 2);
  out += '-';
  append_padded(out, static_cast<unsigned>(date.day()), 2);
  out += 'T';
  append_padded(out, clock.hours().count(), 2);
  out += ':';
  append_padded(out, clock.minutes().count(), 2);
  out += ':';
  append_padded(out, clock.seconds().count(), 2);
  out += '.';
  append_padded(out, clock.subseconds().count(), 3);
  out += 'Z';
  return out;
}

std::string plain_line(Level level, std::string_view text, std::chrono::system_clock::time_point time) {
  std::string line = utc_time_text(time);
  line += ' ';
  const auto name = level_name(level);
  line += name;
  // Pads the level to six columns so texts line up: one space after "ERROR", two after "WARN". A
  // level name longer than six would make this subtraction wrap.
  line.append(6 - name.size(), ' ');
  line += text;
  return line;
}

std::string journal_line(Level level, std::string_view text) {
  std::string line = "<" + std::to_string(journal_priority(level)) + ">";
  line += text;
  return line;
}

void write_line(std::FILE* stream, Level level, std::string_view text, const PlainLineSink& also) {
  // Not recursive and still held while `also` runs, so a sink that calls write_line would lock
  // itself out.
  static std::mutex output;
  std::lock_guard lock(output);
  const std::string plain = plain_line(level, text, std::chrono::system_clock::now());
  // One write with its line end: on an unbuffered stream (standard error) a second write
  // would let another process's line in between.
  std::string line = is_journal(stream) ? journal_line(level, text) : plain;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
  if (also) also(plain);
}

}  // namespace log_line
