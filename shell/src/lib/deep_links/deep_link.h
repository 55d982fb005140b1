#pragma once
// Deep links of the program's scheme, from the command line, a second start
// or the deep-link plugin's open-URL event, all ending in the "deep-link"
// event to the pages. Thread: UI thread, except the pure helpers.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/app_handle.h"

namespace deep_links {

enum class DeepLinkSource { CommandLineArgs, SecondInstance, DeepLinkExtension };

using NanoTime = std::chrono::sys_time<std::chrono::nanoseconds>;
using NanoClock = std::function<NanoTime()>;

NanoTime system_now();

std::string_view source_text(DeepLinkSource source);

// True for an argument whose first 17 bytes are "quorvelant-app://" exactly.
bool is_deep_link_argument(std::string_view argument);

// "2026-01-31 08:05:09.500 UTC": fraction left out at zero, else 3, 6 or 9 digits.
std::string format_deep_link_timestamp(NanoTime time);

// ["a", "b\"c"]: each text quoted, with backslashes, quotes and controls escaped.
std::string debug_list(const std::vector<std::string>& texts);

// The URL as received, except that each byte outside valid UTF-8 becomes U+FFFD.
nlohmann::json deep_link_payload(const std::string& url, DeepLinkSource source, NanoTime time);

// Prints the payload, emits "deep-link" to every page and prints the outcome.
void emit_deep_link(host::AppHandle& app, const std::string& url, DeepLinkSource source,
                    const NanoClock& clock = system_now);

// Start-up arguments of this process (program path first).
void emit_command_line_deep_links(host::AppHandle& app, const std::vector<std::string>& args,
                                  const NanoClock& clock = system_now);

// A second start handed over its arguments and working directory.
void handle_second_instance(host::AppHandle& app, const std::vector<std::string>& args,
                            const std::string& cwd, const NanoClock& clock = system_now);

// Listener of the deep-link plugin's open-URL event: each URL goes out with its normalised
// text (host/url.h); a list with a text that is not an absolute URL is ignored.
void on_deep_link_open(host::AppHandle& app, const std::vector<std::string>& urls,
                       const NanoClock& clock = system_now);

}  // namespace deep_links
