/*
 * Compares serialized responses with exact JSON text, so member order, spacing and escapes are all
 * fixed. Optional members without a value are written as null and not left out.
 */
#include <gtest/gtest.h>

#include "protocol/request_reader.hpp"
#include "protocol/response_writer.hpp"

namespace {

TEST(ResponseWriter, WritesEveryMemberInOrderWithNulls) {
    EXPECT_EQ(protocol::serialize_response(protocol::parse_error_response("missing field `request_type` at line 1 column 2")),
              R"({"success":false,"message":"Failed to parse request: missing field `request_type` at line 1 column 2",)"
              R"("update_available":null,"update_version":null,"update_url":null,"update_signature":null,)"
              R"("update_body":null,"update_date":null})");
    // Here update_available holds false, which must come out as false and not as the null used for
    // an unset value.
    protocol::ServiceResponse full{true, "m", false, "1", "u", "s", "b", "d"};
    EXPECT_EQ(protocol::serialize_response(full),
              R"({"success":true,"message":"m","update_available":false,"update_version":"1","update_url":"u",)"
              R"("update_signature":"s","update_body":"b","update_date":"d"})");
}

TEST(ResponseWriter, EscapesOnlyWhatJsonRequires) {
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"a\"b\\c", R"("a\"b\\c")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\x01\x1b", 2), R"("\u0001\u001b")"},
        {"/\x7F\xC3\xA9", "\"/\x7F\xC3\xA9\""},
    };
    for (const auto& c : cases) {
        std::string out;
        protocol::append_json_string(out, c.text);
        EXPECT_EQ(out, c.written);
    }
}

}  // namespace
