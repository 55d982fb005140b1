/*
 * Links arrive through emit_command_line_deep_links, handle_second_instance or on_deep_link_open,
 * and all three end in emit_deep_link, which builds one payload, logs it and sends it to the
 * pages. The first two filter raw arguments by scheme prefix and pass the text on unchanged; the
 * third normalises each URL and checks no scheme. Lines that print a link go through
 * redact_for_log first. The clock is passed in, so a caller can fix the timestamps.
 */
#include "lib/deep_links/deep_link.h"

#include <cstdio>
#include <exception>

#include "core/debug_text/debug_text.hpp"
#include "core/utf8/utf8.hpp"
#include "host/url.h"
#include "lib/deep_links/log_redaction.h"
#include "lib/setup/main_window.h"
#include "runtime/stdout_lines.h"

namespace deep_links {
namespace {

constexpr std::string_view kScheme = "quorvelant-app://";
constexpr const char* kEventName = "deep-link";

void emit_for_argument(host::AppHandle& app, const std::string& argument, DeepLinkSource source,
                       const NanoClock& clock) {
  // The window is looked up again for each argument. Without one the link is dropped with a log
  // line, not kept for later.
  if (!setup::get_main_window(app)) {
    runtime::print_line("Main window not found, cannot emit deep-link event");
    return;
  }
  emit_deep_link(app, argument, source, clock);
}

}  // namespace

NanoTime system_now() {
  // The tick of system_clock differs between standard libraries, so the cast gives one type
  // everywhere.
  return std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now());
}

std::string_view source_text(DeepLinkSource source) {
  switch (source) {
    case DeepLinkSource::CommandLineArgs: return "command_line_args";
    case DeepLinkSource::SecondInstance: return "second_instance";
    case DeepLinkSource::DeepLinkExtension: return "deep_link_extension";
  }
  // Reached only by a value outside the enumerators; a new source needs its own case or the pages
  // get an empty text.
  return "";
}

bool is_deep_link_argument(std::string_view argument) {
  // The scheme text is 17 bytes long, so the bare scheme with nothing after it also passes. The
  // comparison is case-sensitive.
  return argument.size() > 16 && argument.starts_with(kScheme);
}

std::string format_deep_link_timestamp(NanoTime time) {
  using namespace std::chrono;
  // floor rounds towards the past, so the time of day stays non-negative even before 1970: one
  // nanosecond before the epoch gives 1969-12-31 23:59:59.999999999.
  const auto day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{time - day};
  const long long nanos = clock.subseconds().count();
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<long long>(clock.hours().count()), static_cast<long long>(clock.minutes().count()),
                static_cast<long long>(clock.seconds().count()));
  std::string out = text;
  if (nanos != 0) {
    // Picks the shortest of three widths that loses no digits: 500'000'000 ns gives ".500",
    // 1'500'000 ns gives ".001500" and 1 ns gives ".000000001".
    if (nanos % 1'000'000 == 0) std::snprintf(text, sizeof text, ".%03lld", nanos / 1'000'000);
    else if (nanos % 1'000 == 0) std::snprintf(text, sizeof text, ".%06lld", nanos / 1'000);
    else std::snprintf(text, sizeof text, ".%09lld", nanos);
    out += text;
  }
  return out + " UTC";
}

std::string debug_list(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ", ";
    out += debug_text::quoted(texts[i]);
  }
  return out + "]";
}

nlohmann::json deep_link_payload(const std::string& url, DeepLinkSource source, NanoTime time) {
  // nlohmann::json keeps object keys sorted: source, timestamp, url. A link is anyone's bytes, and
  // JSON text is UTF-8: a byte that is not arrives as U+FFFD.
  return {{"url", utf8::to_lossy(url)},
          {"source", source_text(source)},
          {"timestamp", format_deep_link_timestamp(time)}};
}

void emit_deep_link(host::AppHandle& app, const std::string& url, DeepLinkSource source, const NanoClock& clock) {
  // The clock is read once per link and the payload is built once, so the log line and the event
  // carry the same timestamp. Links of one batch may differ in theirs.
  const auto payload = deep_link_payload(url, source, clock());
  // Written with every character past ASCII escaped: the line is the same JSON, and no C1 control
  // or line separator in the link reaches the log raw.
  runtime::print_line(
      redact_for_log("Emitting deep-link event with payload: " + payload.dump(-1, ' ', true)));
  // A throw from emit ends here, so the loops in the callers still go on to the next link.
  try {
    app.emit(kEventName, payload);
  } catch (const std::exception& e) {
    runtime::print_line(std::string("Error emitting deep-link event: ") + e.what(), runtime::Level::Warning);
    return;
  }
  runtime::print_line("Successfully emitted deep-link event");
}

void emit_command_line_deep_links(host::AppHandle& app, const std::vector<std::string>& args,
                                  const NanoClock& clock) {
  for (const auto& argument : args) {
    if (!is_deep_link_argument(argument)) continue;
    // The argument is anyone's text: escaped, a line feed or escape sequence in it stays visible.
    runtime::print_line(redact_for_log("Found deep link URL in command line args: " +
                                       debug_text::controls_escaped(argument)));
    emit_for_argument(app, argument, DeepLinkSource::CommandLineArgs, clock);
  }
}

void handle_second_instance(host::AppHandle& app, const std::vector<std::string>& args, const std::string& cwd,
                            const NanoClock& clock) {
  // Redaction runs on the finished list text and stops at the closing quote of an item, so an
  // argument ending in session_id=abc prints as session_id=[redacted]" with the rest of the list
  // intact.
  runtime::print_line(redact_for_log("Second instance launched with arguments: " + debug_list(args)) +
                      ", cwd: " + debug_text::controls_escaped(cwd));
  // Runs whatever the arguments are: a second start without a link still brings the window
  // forward.
  if (auto* window = setup::get_main_window(app)) {
    runtime::print_line("Showing main window for second instance");
    window->show();
    window->unminimize();
    window->set_focus();
  } else {
    runtime::print_line("Main window not found");
  }
  for (const auto& argument : args) {
    if (!is_deep_link_argument(argument)) continue;
    runtime::print_line(
        redact_for_log("Found deep link URL in second instance: " + debug_text::controls_escaped(argument)));
    emit_for_argument(app, argument, DeepLinkSource::SecondInstance, clock);
  }
}

void on_deep_link_open(host::AppHandle& app, const std::vector<std::string>& urls, const NanoClock& clock) {
  std::vector<std::string> normalised;
  for (const auto& text : urls) {
    auto link = url::normalise(text);
    // One text that cannot be normalised drops the whole list. Normalising everything before the
    // first emit is what keeps a bad list from being sent in part.
    if (!link) return;
    normalised.push_back(std::move(*link));
  }
  runtime::print_line(redact_for_log("deep link URLs: " + debug_list(normalised)));
  auto* window = setup::get_main_window(app);
  // One check covers the whole list, which is why the loop below calls emit_deep_link directly and
  // not emit_for_argument.
  if (!window) {
    runtime::print_line("Main window not found, cannot emit deep-link event");
    return;
  }
  for (const auto& link : normalised) emit_deep_link(app, link, DeepLinkSource::DeepLinkExtension, clock);
  window->set_focus();
  window->unminimize();
  window->show();
}

}  // namespace deep_links
