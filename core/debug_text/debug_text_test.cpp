/*
 * Compares both escaping functions with tables of inputs and exact outputs, one table for the
 * quoted form and one for the unquoted form.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/debug_text/debug_text.hpp"

namespace {

TEST(DebugText, QuotesAndEscapesQuotesBackslashesAndControls) {
  // The explicit length 4 keeps the trailing nul, which construction from the bare literal would
  // drop. The literal split before b ends the hex escape there, since b is itself a hex digit.
  const std::pair<std::string, std::string> cases[] = {
      {"", R"("")"},
      {R"(a"b\c)", R"("a\"b\\c")"},
      {"x\ny\r\t", R"("x\ny\r\t")"},
      {std::string("nul\0", 4), R"("nul\0")"},
      {"\x01\x1b\x7f", R"("\u{1}\u{1b}\u{7f}")"},
      {"caf\xC3\xA9 /usr/bin", "\"caf\xC3\xA9 /usr/bin\""},
      {"a\xC2\x85"
       "b\xE2\x80\xA8\xE2\x80\xA9\xFF",
       R"("a\u{85}b\u{2028}\u{2029}\xff")"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(debug_text::quoted(text), expected) << expected;
}

TEST(DebugText, EscapesOnlyControlsWhenUnquoted) {
  // C2 A0 decodes to U+00A0, one past the last escaped C1 control, so it passes through unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {R"(q://a"b\c)", R"(q://a"b\c)"},
      {"a\nforged line", R"(a\nforged line)"},
      {"\x1b[2J\x1b]0;t\x07", R"(\u{1b}[2J\u{1b}]0;t\u{7})"},
      {"caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x98\x80"},
      // C1 controls: NEL, CSI and the last one; just outside them stays
      {"\xC2\x85\xC2\x9B"
       "2J\xC2\x9F\xC2\xA0",
       "\\u{85}\\u{9b}2J\\u{9f}\xC2\xA0"},
      {"one\xE2\x80\xA8two\xE2\x80\xA9three", R"(one\u{2028}two\u{2029}three)"},
      // each byte outside valid UTF-8 on its own: lone continuation, truncated sequence,
      // overlong slash, encoded surrogate
      {"\x80x\xC3", R"(\x80x\xc3)"},
      {"\xE2\x80x", R"(\xe2\x80x)"},
      {"\xC0\xAF", R"(\xc0\xaf)"},
      {"\xED\xA0\x80", R"(\xed\xa0\x80)"},
  };
  // The streamed expected text shows which row of the table failed.
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(debug_text::controls_escaped(text), expected) << expected;
}

}  // namespace
