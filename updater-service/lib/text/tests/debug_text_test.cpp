/*
 * Compares both escaping functions with tables of input and expected text, including UTF-8 that
 * must pass through unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "quorvelant/debug_text.hpp"

namespace {

TEST(DebugText, QuotesAndEscapesQuotesBackslashesAndControls) {
    // The NUL case gives its length, 4, because a plain literal would end before the NUL.
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {R"(a"b\c)", R"("a\"b\\c")"},
        {"x\ny\r\t", R"("x\ny\r\t")"},
        {std::string("nul\0", 4), R"("nul\0")"},
        {"\x01\x1b\x7f", R"("\u{1}\u{1b}\u{7f}")"},
        {"caf\xC3\xA9 /usr/bin", "\"caf\xC3\xA9 /usr/bin\""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(debug_text::quoted(text), expected) << expected;
}

TEST(DebugText, EscapesOnlyControlsWhenUnquoted) {
    // Quotes and backslashes stay as they are here, unlike in quoted().
    const std::pair<std::string, std::string> cases[] = {
        {R"(q://a"b\c)", R"(q://a"b\c)"},
        {"a\nforged line", R"(a\nforged line)"},
        {"\x1b[2J\x1b]0;t\x07", R"(\u{1b}[2J\u{1b}]0;t\u{7})"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(debug_text::controls_escaped(text), expected) << expected;
}

}  // namespace
