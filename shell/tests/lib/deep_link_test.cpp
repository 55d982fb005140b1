#include <gtest/gtest.h>

#include "core/utf8/utf8.hpp"
#include "fakes.h"
#include "host/deep_link.h"
#include "lib/app_hooks.h"
#include "lib/deep_links/deep_link.h"
#include "lib/deep_links/log_redaction.h"

namespace {

using namespace std::chrono;
using deep_links::NanoTime;

// 2026-03-04 05:06:07 UTC plus the given sub-second part.
NanoTime at(nanoseconds fraction) {
  return NanoTime(sys_days(year(2026) / 3 / 4)) + hours(5) + minutes(6) + seconds(7) + fraction;
}

const deep_links::NanoClock kFixedClock = [] { return at(milliseconds(500)); };

std::vector<std::string> captured_lines() { return fakes::split_lines(testing::internal::GetCapturedStdout()); }

TEST(DeepLinkTimestamp, WritesTheFractionOnlyAsFarAsItGoes) {
  const std::pair<nanoseconds, const char*> cases[] = {
      {milliseconds(500), "2026-03-04 05:06:07.500 UTC"},
      {microseconds(1234), "2026-03-04 05:06:07.001234 UTC"},
      {nanoseconds(100), "2026-03-04 05:06:07.000000100 UTC"},
      {nanoseconds(0), "2026-03-04 05:06:07 UTC"},
      {nanoseconds(999'999'999), "2026-03-04 05:06:07.999999999 UTC"},
  };
  for (const auto& [fraction, text] : cases) EXPECT_EQ(deep_links::format_deep_link_timestamp(at(fraction)), text);
  const NanoTime padded = NanoTime(sys_days(year(2026) / 1 / 2)) + hours(3) + minutes(4) + seconds(5);
  EXPECT_EQ(deep_links::format_deep_link_timestamp(padded), "2026-01-02 03:04:05 UTC");
}

TEST(DeepLinkPrefix, TakesOnlyArgumentsThatStartWithTheExactScheme) {
  const std::pair<const char*, bool> cases[] = {
      {"quorvelant-app://", true},
      {"quorvelant-app://auth/callback?session_id=x", true},
      {"quorvelant-app:", false},
      {"quorvelant-app:/", false},
      {"QUORVELANT-APP://auth/callback", false},
      {"Quorvelant-app://auth/callback", false},
      {" quorvelant-app://auth", false},
      {"https://quorvelant-app://", false},
      {"/usr/bin/quorvelant", false},
  };
  for (const auto& [argument, taken] : cases) EXPECT_EQ(deep_links::is_deep_link_argument(argument), taken) << argument;
}

TEST(DeepLinkPayload, HasSortedKeysInCompactJson) {
  const auto payload = deep_links::deep_link_payload("quorvelant-app://auth/callback?session_id=x",
                                                     deep_links::DeepLinkSource::CommandLineArgs, at(nanoseconds(0)));
  EXPECT_EQ(payload.dump(),
            R"({"source":"command_line_args","timestamp":"2026-03-04 05:06:07 UTC",)"
            R"("url":"quorvelant-app://auth/callback?session_id=x"})");
}

TEST(DeepLinkDebugList, QuotesAndEscapesEachText) {
  EXPECT_EQ(deep_links::debug_list({}), "[]");
  EXPECT_EQ(deep_links::debug_list({"/usr/bin/quorvelant", R"(a"b\c)", "x\ny"}),
            R"(["/usr/bin/quorvelant", "a\"b\\c", "x\ny"])");
}

TEST(DeepLinkLogRedaction, HidesEverySignInSessionIdValue) {
  const std::pair<const char*, const char*> cases[] = {
      {"quorvelant-app://auth/callback?session_id=abc123", "quorvelant-app://auth/callback?session_id=[redacted]"},
      {"x?a=1&session_id=abc&b=2#f", "x?a=1&session_id=[redacted]&b=2#f"},
      {R"({"url":"q://a?session_id=s1"})", R"({"url":"q://a?session_id=[redacted]"})"},
      {R"(["q://a?session_id=s1", "q://b?session_id=s2"])", R"(["q://a?session_id=[redacted]", "q://b?session_id=[redacted]"])"},
      {"q://a?session_id=&b=1", "q://a?session_id=&b=1"},
      {"q://a?id=1", "q://a?id=1"},
  };
  for (const auto& [text, logged] : cases) EXPECT_EQ(deep_links::redact_for_log(text), logged);
}

TEST(DeepLinkEmit, PrintsThePayloadEmitsToEveryPageAndReportsFailure) {
  fakes::FakeApp app;
  testing::internal::CaptureStdout();
  deep_links::emit_deep_link(app, "quorvelant-app://x", deep_links::DeepLinkSource::SecondInstance, kFixedClock);
  const auto printed = captured_lines();
  EXPECT_EQ(printed, (std::vector<std::string>{
      R"(Emitting deep-link event with payload: {"source":"second_instance","timestamp":"2026-03-04 05:06:07.500 UTC","url":"quorvelant-app://x"})",
      "Successfully emitted deep-link event"}));
  ASSERT_EQ(app.log, std::vector<std::string>{"emit deep-link"});

  struct ThrowingApp : fakes::FakeApp {
    void emit(std::string_view, const nlohmann::json&) override { throw std::runtime_error("window closed"); }
  } broken;
  testing::internal::CaptureStdout();
  deep_links::emit_deep_link(broken, "quorvelant-app://x", deep_links::DeepLinkSource::SecondInstance, kFixedClock);
  EXPECT_EQ(captured_lines().back(), "Error emitting deep-link event: window closed");
}

TEST(DeepLinkCommandLine, EmitsEachDeepLinkArgumentInOrder) {
  fakes::FakeApp app;
  testing::internal::CaptureStdout();
  deep_links::emit_command_line_deep_links(
      app, {"/usr/bin/quorvelant", "quorvelant-app://a", "--verbose", "quorvelant-app:", "quorvelant-app://b"},
      kFixedClock);
  const auto printed = captured_lines();
  ASSERT_EQ(app.events.size(), 2u);
  EXPECT_EQ(app.events[0].payload["url"], "quorvelant-app://a");
  EXPECT_EQ(app.events[1].payload["url"], "quorvelant-app://b");
  EXPECT_EQ(app.events[1].payload["source"], "command_line_args");
  EXPECT_EQ(printed.at(0), "Found deep link URL in command line args: quorvelant-app://a");

  fakes::FakeApp no_window({}, false);
  testing::internal::CaptureStdout();
  deep_links::emit_command_line_deep_links(no_window, {"/q", "quorvelant-app://a", "quorvelant-app://b"}, kFixedClock);
  EXPECT_EQ(captured_lines(), (std::vector<std::string>{
      "Found deep link URL in command line args: quorvelant-app://a",
      "Main window not found, cannot emit deep-link event",
      "Found deep link URL in command line args: quorvelant-app://b",
      "Main window not found, cannot emit deep-link event"}));
  EXPECT_TRUE(no_window.events.empty());
}

// Anything a terminal or log reader could take for a line break or a command: C0 and C1
// controls, DEL, U+2028/U+2029 and bytes that are not UTF-8.
bool has_raw_control(std::string_view line) {
  if (!utf8::is_valid(line)) return true;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    const auto next = i + 1 < line.size() ? static_cast<unsigned char>(line[i + 1]) : 0;
    const auto three = line.substr(i, 3);
    if (byte < 0x20 || byte == 0x7F || (byte == 0xC2 && next < 0xA0) || three == "\xE2\x80\xA8" ||
        three == "\xE2\x80\xA9") {
      return true;
    }
  }
  return false;
}

TEST(DeepLinkLog, ControlCharactersAreEscapedInLinesAndBrokenBytesReplacedInPayloads) {
  struct Case {
    std::string argument;
    std::string logged;       // in the "Found" and "Second instance" lines
    std::string payload_url;  // in the event
    std::string json_url;     // in the payload line
  };
  const Case cases[] = {
      {"quorvelant-app://a\nSuccessfully emitted deep-link event",
       R"(quorvelant-app://a\nSuccessfully emitted deep-link event)",
       "quorvelant-app://a\nSuccessfully emitted deep-link event",
       R"(quorvelant-app://a\nSuccessfully emitted deep-link event)"},
      {"quorvelant-app://b\x1b[2J\x1b[H", R"(quorvelant-app://b\u{1b}[2J\u{1b}[H)",
       "quorvelant-app://b\x1b[2J\x1b[H", R"(quorvelant-app://b\u001b[2J\u001b[H)"},
      {"quorvelant-app://c\rForged", R"(quorvelant-app://c\rForged)", "quorvelant-app://c\rForged",
       R"(quorvelant-app://c\rForged)"},
      {"quorvelant-app://d\xC2\x9B"
       "31m\xC2\x85x",
       R"(quorvelant-app://d\u{9b}31m\u{85}x)",
       "quorvelant-app://d\xC2\x9B"
       "31m\xC2\x85x",
       R"(quorvelant-app://d\u009b31m\u0085x)"},
      {"quorvelant-app://e\xE2\x80\xA8x\xE2\x80\xA9", R"(quorvelant-app://e\u{2028}x\u{2029})",
       "quorvelant-app://e\xE2\x80\xA8x\xE2\x80\xA9", R"(quorvelant-app://e\u2028x\u2029)"},
      {"quorvelant-app://f?a=\x9B"
       "31m&b=caf\xC3\xA9",
       R"(quorvelant-app://f?a=\x9b31m&b=caf)"
       "\xC3\xA9",
       "quorvelant-app://f?a=\xEF\xBF\xBD"
       "31m&b=caf\xC3\xA9",
       R"(quorvelant-app://f?a=\ufffd31m&b=caf\u00e9)"},
  };
  for (const auto& [argument, logged, payload_url, json_url] : cases) {
    SCOPED_TRACE(logged);
    fakes::FakeApp app;
    testing::internal::CaptureStdout();
    deep_links::emit_command_line_deep_links(app, {"/q", argument}, kFixedClock);
    deep_links::handle_second_instance(app, {"/q", argument}, "/home/a\nb\x9B", kFixedClock);
    const auto printed = captured_lines();
    EXPECT_EQ(printed.at(0), "Found deep link URL in command line args: " + logged);
    EXPECT_EQ(printed.at(1), R"(Emitting deep-link event with payload: {"source":"command_line_args",)"
                             R"("timestamp":"2026-03-04 05:06:07.500 UTC","url":")" +
                                 json_url + R"("})");
    EXPECT_EQ(printed.at(3),
              R"(Second instance launched with arguments: ["/q", ")" + logged + R"("], cwd: /home/a\nb\x9b)");
    EXPECT_EQ(printed.at(5), "Found deep link URL in second instance: " + logged);
    EXPECT_EQ(printed.size(), 8u);
    for (const auto& line : printed) EXPECT_FALSE(has_raw_control(line)) << line;
    ASSERT_EQ(app.events.size(), 2u);
    for (const auto& event : app.events) EXPECT_EQ(event.payload["url"], payload_url);
  }
}

// What the host's single-instance plugin does with a second start: the
// deep-link plugin first, then the program's callback.
void second_start(fakes::FakeApp& app, const std::vector<std::string>& args) {
  const auto urls = host::open_urls_of_start(args, {"quorvelant-app"});
  if (!urls.empty() && app.plugin.listener) app.plugin.listener(urls);
  deep_links::handle_second_instance(app, args, "/home/agent", kFixedClock);
}

class DeepLinkSecondStart : public ::testing::Test {
 protected:
  void SetUp() override {
    app.plugin.on_open_url([this](const std::vector<std::string>& urls) {
      deep_links::on_deep_link_open(app, urls, kFixedClock);
    });
    app.log.clear();
  }
  fakes::FakeApp app;
};

TEST_F(DeepLinkSecondStart, OneLinkGivesAnExtensionEventThenASecondInstanceEvent) {
  app.main->visible = false;  // hidden in the tray: still emits and comes back
  testing::internal::CaptureStdout();
  second_start(app, {"/usr/bin/quorvelant", "quorvelant-app://auth/callback?session_id=x"});
  const auto printed = captured_lines();

  ASSERT_EQ(app.events.size(), 2u);
  EXPECT_EQ(app.events[0].payload["source"], "deep_link_extension");
  EXPECT_EQ(app.events[1].payload["source"], "second_instance");
  for (const auto& event : app.events) {
    EXPECT_EQ(event.event, "deep-link");
    EXPECT_EQ(event.payload["url"], "quorvelant-app://auth/callback?session_id=x");
  }
  EXPECT_TRUE(app.main->visible);
  // The sign-in session id reaches the page but no printed line.
  for (const auto& line : printed) EXPECT_EQ(line.find("session_id=x"), std::string::npos) << line;
  // The open-URL event brings the window forward after its events, the second start before its own.
  EXPECT_EQ(app.log, (std::vector<std::string>{"emit deep-link", "set_focus", "unminimize", "show", "show",
                                               "unminimize", "set_focus", "emit deep-link"}));
  EXPECT_EQ(printed, (std::vector<std::string>{
      R"(deep link URLs: ["quorvelant-app://auth/callback?session_id=[redacted]"])",
      R"(Emitting deep-link event with payload: {"source":"deep_link_extension","timestamp":"2026-03-04 05:06:07.500 UTC","url":"quorvelant-app://auth/callback?session_id=[redacted]"})",
      "Successfully emitted deep-link event",
      R"(Second instance launched with arguments: ["/usr/bin/quorvelant", "quorvelant-app://auth/callback?session_id=[redacted]"], cwd: /home/agent)",
      "Showing main window for second instance",
      "Found deep link URL in second instance: quorvelant-app://auth/callback?session_id=[redacted]",
      R"(Emitting deep-link event with payload: {"source":"second_instance","timestamp":"2026-03-04 05:06:07.500 UTC","url":"quorvelant-app://auth/callback?session_id=[redacted]"})",
      "Successfully emitted deep-link event"}));
}

TEST_F(DeepLinkSecondStart, TwoLinksGiveTwoSecondInstanceEventsOnly) {
  testing::internal::CaptureStdout();
  // Through the hook the host calls; the plugin takes no list of two.
  const std::vector<std::string> args{"/usr/bin/quorvelant", "quorvelant-app://a", "quorvelant-app://b"};
  EXPECT_TRUE(host::open_urls_of_start(args, {"quorvelant-app"}).empty());
  lib::on_second_instance(app, args, "/home/agent");
  captured_lines();
  ASSERT_EQ(app.events.size(), 2u);
  EXPECT_EQ(app.events[0].payload["url"], "quorvelant-app://a");
  EXPECT_EQ(app.events[1].payload["url"], "quorvelant-app://b");
  for (const auto& event : app.events) EXPECT_EQ(event.payload["source"], "second_instance");
}

TEST_F(DeepLinkSecondStart, TheExtensionNormalisesWhatTheArgumentPathPassesAsReceived) {
  testing::internal::CaptureStdout();
  second_start(app, {"/usr/bin/quorvelant", "QUORVELANT-APP://auth/call back"});
  captured_lines();
  // The upper-case scheme fails the prefix test; the plugin still takes the URL.
  ASSERT_EQ(app.events.size(), 1u);
  EXPECT_EQ(app.events[0].payload["source"], "deep_link_extension");
  EXPECT_EQ(app.events[0].payload["url"], "quorvelant-app://auth/call%20back");
}

TEST_F(DeepLinkSecondStart, WithoutWindowMainNothingIsEmitted) {
  app.main.reset();
  testing::internal::CaptureStdout();
  second_start(app, {"/usr/bin/quorvelant", "quorvelant-app://a"});
  EXPECT_EQ(captured_lines(), (std::vector<std::string>{
      R"(deep link URLs: ["quorvelant-app://a"])",
      "Main window not found, cannot emit deep-link event",
      R"(Second instance launched with arguments: ["/usr/bin/quorvelant", "quorvelant-app://a"], cwd: /home/agent)",
      "Main window not found",
      "Found deep link URL in second instance: quorvelant-app://a",
      "Main window not found, cannot emit deep-link event"}));
  EXPECT_TRUE(app.events.empty());
}

TEST_F(DeepLinkSecondStart, AnOpenUrlListWithAnInvalidUrlIsIgnoredSilently) {
  testing::internal::CaptureStdout();
  deep_links::on_deep_link_open(app, {"quorvelant-app://a", "not a url"}, kFixedClock);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(app.events.empty());
  EXPECT_TRUE(app.log.empty());
}

TEST(DeepLinkPluginHandOver, TakesOnlyOneAbsoluteUrlOfAConfiguredScheme) {
  const std::vector<std::string> schemes{"quorvelant-app"};
  using host::open_urls_of_start;
  EXPECT_EQ(open_urls_of_start({"/q", "quorvelant-app://a"}, schemes),
            std::vector<std::string>{"quorvelant-app://a"});
  EXPECT_TRUE(open_urls_of_start({"/q", "quorvelant-app://a", "quorvelant-app://b"}, schemes).empty());
  EXPECT_TRUE(open_urls_of_start({"/q", "https://example.com"}, schemes).empty());
  EXPECT_TRUE(open_urls_of_start({"/q", "quorvelant-app"}, schemes).empty());
  EXPECT_TRUE(open_urls_of_start({"/q"}, schemes).empty());
}

}  // namespace
