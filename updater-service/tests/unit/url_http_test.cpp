/*
 * Checks URL parsing, the refusal of schemes other than http and https, and the wording of status
 * lines.
 */
#include <gtest/gtest.h>

#include "core/http/http.hpp"
#include "core/http/url.hpp"

namespace {

TEST(Url, ParsesAbsoluteUrlsAndDescribesTheRest) {
    // A URL without a path gains the root slash, so the parsed text can differ from the input.
    EXPECT_EQ(http::parse_absolute_url("https://example.com").value(), "https://example.com/");
    // Ports are 16-bit numbers, so 99999 is above the limit of 65535.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"/installer.exe", "relative URL without a base"},
        {"installer.exe", "relative URL without a base"},
        {"http://example.com:99999/", "invalid port number"},
    };
    for (const auto& c : cases) {
        const auto parsed = http::parse_absolute_url(c.text);
        ASSERT_FALSE(parsed.ok()) << c.text;
        EXPECT_EQ(parsed.error(), c.error);
    }
}

TEST(Http, ReadsOnlyHttpAndHttps) {
    const auto result = http::get("file:///etc/passwd", {});
    // The refusal arrives as a failed request with an empty body, not as an exception.
    EXPECT_EQ(result.phase, http::Response::Phase::request_failed);
    EXPECT_EQ(result.error, "builder error for url (file:///etc/passwd): URL scheme is not allowed");
    EXPECT_TRUE(result.body.empty());
}

TEST(Http, StatusTextsUseTheStandardReasonPhrase) {
    EXPECT_EQ(http::status_text(404), "404 Not Found");
    EXPECT_EQ(http::status_text(599), "599 <unknown status code>");
}

}  // namespace
