/*
 * Pins down what the request parser accepts and refuses, error texts included. A table of bad
 * inputs is run through the text reader and each whole message is compared, so a change in wording
 * or in where parsing stops fails a case. Further tests cover the accepted spellings of the three
 * request kinds, very deep nesting inside an ignored member, and bytes that are not UTF-8, which
 * go through the byte reader.
 */
#include <gtest/gtest.h>

#include <string>

#include "protocol/request_reader.hpp"

namespace {

using protocol::parse_request_bytes;
using protocol::parse_request_text;

// The input is a std::string rather than a C string because one case ends in a NUL byte, which has
// to reach the parser.
struct Refusal {
    std::string input;
    std::string description;
};

// GoogleTest finds this through the type's namespace and prints the raw input for a failing case.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.input; }

// Holds no state; it ties the parameter type to the suite name that TEST_P and the instantiation
// share.
class RequestReaderRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(RequestReaderRefuses, WithThePositionedDescription) {
    const auto result = parse_request_text(GetParam().input);
    // Stops here if the input was accepted, since there would be no error to compare.
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(
    Protocol, RequestReaderRefuses,
    ::testing::Values(
        Refusal{"{}", "missing field `request_type` at line 1 column 2"},
        Refusal{R"({"request_type":"CheckForUpdate"})",
                "invalid type: unit variant, expected struct variant at line 1 column 33"},
        Refusal{R"({"request_type":{"GetUpdateStatus":{}}})", "invalid type: map, expected unit at line 1 column 35"},
        Refusal{R"({"request_type":{"GetUpdateStatus":null,"x":1}})", "expected value at line 1 column 39"},
        Refusal{R"({"request_type":{"checkForUpdate":null}})",
                "unknown variant `checkForUpdate`, expected one of `CheckForUpdate`, `DownloadAndInstall`, "
                "`GetUpdateStatus` at line 1 column 33"},
        Refusal{R"({"request_type":{"CheckForUpdate":{"current_version":"1","endpoints":null}}})",
                "invalid type: null, expected a sequence at line 1 column 73"},
        Refusal{R"({"request_type":{"CheckForUpdate":{"pub_key":null}}})",
                "missing field `current_version` at line 1 column 50"},
        Refusal{R"({"request_type":{"DownloadAndInstall":["1.0.0","http://h/i"]}})",
                "invalid length 2, expected struct variant RequestType::DownloadAndInstall with 3 elements at line 1 "
                "column 60"},
        Refusal{R"({"request_type":{"DownloadAndInstall":["1","u",null,4]}})",
                "trailing characters at line 1 column 53"},
        Refusal{R"({"request_type":"GetUpdateStatus","request_type":"GetUpdateStatus"})",
                "duplicate field `request_type` at line 1 column 48"},
        Refusal{R"({"request_type":{"CheckForUpdate":{"current_version":5,"endpoints":[]}}})",
                "invalid type: integer `5`, expected a string at line 1 column 54"},
        Refusal{R"({"request_type":{"CheckForUpdate":{"current_version":"1","endpoints":[true]}}})",
                "invalid type: boolean `true`, expected a string at line 1 column 74"},
        Refusal{
            R"({"request_type":{"DownloadAndInstall":"x"}})",
            "invalid type: string \"x\", expected struct variant RequestType::DownloadAndInstall at line 1 column 41"},
        Refusal{R"({"request_type":[]})", "expected value at line 1 column 17"},
        Refusal{R"({"request_type":{}})", "expected value at line 1 column 18"},
        Refusal{R"({"request_type":{1:null}})",
                "invalid type: integer `1`, expected variant identifier at line 1 column 18"},
        Refusal{R"({"request_type":{"GetUpdateStatus" null}})", "expected `:` at line 1 column 36"},
        Refusal{R"({"request_type":"GetUpdateStatus"}x)", "trailing characters at line 1 column 35"},
        Refusal{std::string(R"({"request_type":"GetUpdateStatus"})") + '\0', "trailing characters at line 1 column 35"},
        Refusal{"  \n ", "EOF while parsing a value at line 2 column 1"},
        Refusal{"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
        Refusal{R"({"request_type":"Get)", "EOF while parsing a string at line 1 column 20"},
        Refusal{R"({"request_type":"GetUpdateStatus")", "EOF while parsing an object at line 1 column 33"},
        Refusal{R"({"request_type":"GetUpdateStatus",})", "trailing comma at line 1 column 35"},
        Refusal{R"({"x":nul})", "expected ident at line 1 column 9"},
        Refusal{R"({"x":"\q"})", "invalid escape at line 1 column 8"},
        Refusal{"{\"x\":\"a\x01\"}",
                "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 8"},
        Refusal{R"({"x":"\ud80"})", "invalid escape at line 1 column 12"},
        Refusal{R"({"request_type":{"DownloadAndInstall":["\ud800x"]}})",
                "unexpected end of hex escape at line 1 column 46"},
        Refusal{R"({"request_type":{"CheckForUpdate":{"current_version":1e999}}})",
                "number out of range at line 1 column 58"},
        Refusal{R"({"x":[1,}})", "expected value at line 1 column 9"},
        Refusal{R"({"x":01})", "invalid number at line 1 column 7"},
        Refusal{R"({1:2})", "key must be a string at line 1 column 2"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return "case_" + std::to_string(info.index); });

// A kind with fields may be an object with named members or an array in field order; the status
// request may be a bare string or an object holding null. The outer request may itself be an
// array, with the request type as its first element. Unknown members are ignored at both levels.
TEST(RequestReader, AcceptsEveryFormOfTheThreeKinds) {
    const std::string check = R"({"request_type":{"CheckForUpdate":{"extra":{"deep":[1,{"a":null}]},)"
                              R"("current_version":"1.2.3","endpoints":["a","b","c"]}},"other":true})";
    const auto parsed = parse_request_text(check);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    // std::get throws if the variant holds another kind, so a wrongly chosen kind fails the test
    // here.
    const auto& request = std::get<protocol::CheckForUpdate>(parsed.value().request_type);
    EXPECT_EQ(request.current_version, "1.2.3");
    EXPECT_EQ(request.endpoints, (std::vector<std::string>{"a", "b", "c"}));
    // Leaving out pub_key is allowed and leaves it unset, whereas a request without
    // current_version is refused in the table above.
    EXPECT_FALSE(request.pub_key);

    // Skipped members are thrown away whatever their value: a number of any size, escapes that
    // name no character.
    for (const char* status : {R"({"request_type":"GetUpdateStatus"})",
                               R"( {"request_type":{"GetUpdateStatus":null}})"
                               "\n",
                               R"(["GetUpdateStatus"])", R"({"request_type":"GetUpdateStatus","x":1e999})",
                               R"({"x":"\ud800","request_type":"GetUpdateStatus"})",
                               R"({"x":{"\udc00":[-1e999]},"request_type":"GetUpdateStatus"})"}) {
        // The same 1e999 is refused in the table when it stands as current_version: the range of a
        // number matters once its value is wanted.
        const auto result = parse_request_text(status);
        ASSERT_TRUE(result.ok()) << status << ": " << result.error();
        EXPECT_TRUE(std::holds_alternative<protocol::GetUpdateStatus>(result.value().request_type));
    }

    const auto download = parse_request_text(R"({"request_type":{"DownloadAndInstall":["1.0.0","http:\/\/h\/i\u00e9\ud83d\ude00",null]}})");
    ASSERT_TRUE(download.ok()) << download.error();
    const auto& fields = std::get<protocol::DownloadAndInstall>(download.value().request_type);
    EXPECT_EQ(fields.url, "http://h/i\xC3\xA9\xF0\x9F\x98\x80");
    // The null in third place means no signature, but the place itself must be filled: the table
    // refuses an array of two elements.
    EXPECT_FALSE(fields.signature);
}

TEST(RequestReader, SkipsDeeplyNestedIgnoredMembersWithoutRecursion) {
    // A skipper that called itself for each bracket would need 200000 nested calls, enough to
    // overflow a usual stack and bring down the whole test program instead of failing one test.
    const std::size_t depth = 200000;
    const std::string request = R"({"ignored":)" + std::string(depth, '[') + std::string(depth, ']') +
                                R"(,"request_type":"GetUpdateStatus"})";
    EXPECT_TRUE(parse_request_bytes(request).ok());
}

TEST(RequestReader, TheByteReaderRefusesInvalidUtf8WhereTheTextReaderSeesReplacements) {
    // The byte FF cannot occur anywhere in UTF-8, so this string is invalid whatever surrounds it.
    const std::string request = "{\"request_type\":{\"CheckForUpdate\":{\"current_version\":\"1\xFF\",\"endpoints\":[]}}}";
    const auto bytes = parse_request_bytes(request);
    ASSERT_FALSE(bytes.ok());
    // The bad byte is at column 56 and the closing quote at 57, so the error is placed at the end
    // of the string and not at the byte itself.
    EXPECT_EQ(bytes.error(), "invalid unicode code point at line 1 column 57");
    // In a member that is skipped, the same byte does no harm, because the string's content is not
    // needed.
    EXPECT_TRUE(parse_request_bytes("{\"skipped\":\"\xFF\",\"request_type\":\"GetUpdateStatus\"}").ok());
}

}  // namespace
