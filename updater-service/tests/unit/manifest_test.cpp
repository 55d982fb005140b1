/*
 * Feeds manifest text to update::decode_update_info and checks what it accepts and how it words
 * each refusal. The top level is read strictly: wrong types, missing or repeated fields and
 * trailing text fail, though an unknown field passes. The platforms value is looked up later
 * through platform_entry, where a missing or unfit member comes back empty.
 */
#include <gtest/gtest.h>

#include "update/manifest.hpp"

namespace {

using update::decode_update_info;

TEST(Manifest, DecodesObjectAndArrayFormsAndReadsThePlatformLeniently) {
    const auto info = decode_update_info(
        R"({"version":"2.0.0","notes":"n","extra":[1],"platforms":{"linux-x86_64":{"url":"http://u","signature":5}}})");
    ASSERT_TRUE(info.ok()) << info.error();
    EXPECT_FALSE(info.value().pub_date);
    const auto entry = update::platform_entry(info.value(), "linux-x86_64");
    EXPECT_EQ(entry.url, "http://u");
    // The signature is the number 5, not a string, so it counts as absent while the url beside it
    // is still used.
    EXPECT_FALSE(entry.signature);
    EXPECT_FALSE(update::platform_entry(info.value(), "windows-x86_64").url);

    // The array form names no fields, so all four places must be there; null will do for the last
    // two.
    const auto array = decode_update_info(R"(["2.0.0","n",null,null])");
    ASSERT_TRUE(array.ok()) << array.error();
    EXPECT_FALSE(update::platform_entry(array.value(), "linux-x86_64").url);
}

TEST(Manifest, RefusesManifestsThatBreakTheFormat) {
    const struct {
        std::string body;
        std::string starts_with;
    } cases[] = {
        {R"({"version":"1","notes":"n"})", "missing field `platforms` at line 1 column"},
        {R"({"notes":"n","platforms":{}})", "missing field `version`"},
        {R"({"version":"1","version":"2","notes":"n","platforms":{}})", "duplicate field `version`"},
        {R"({"version":null,"notes":"n","platforms":{}})", "invalid type: null, expected a string"},
        {R"({"version":"1","notes":"n","pub_date":3,"platforms":{}})", "invalid type: integer `3`, expected a string"},
        {R"(["1","n",null])", "invalid length 3, expected struct UpdateInfo with 4 elements"},
        {R"("1.0.0")", "invalid type: string \"1.0.0\", expected struct UpdateInfo"},
        {R"({"version":"1","notes":"n","platforms":{}} {})", "parse error"},
        {"", "parse error"},
        {R"({"version":"1","notes":"n","platforms":)" + std::string(127, '[') + std::string(127, ']') + "}",
         "recursion limit exceeded"},
    };
    for (const auto& c : cases) {
        const auto result = decode_update_info(c.body);
        ASSERT_FALSE(result.ok()) << c.body;
        EXPECT_TRUE(result.error().starts_with(c.starts_with)) << result.error();
    }
    // The enclosing object counts as one level: 1 + 126 = 127 passes, while the case above reaches
    // 1 + 127 = 128 and is refused.
    const std::string deepest = R"({"version":"1","notes":"n","platforms":)" + std::string(126, '[') + std::string(126, ']') + "}";
    EXPECT_TRUE(decode_update_info(deepest).ok());
}

}  // namespace
