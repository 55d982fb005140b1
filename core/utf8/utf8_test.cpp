#include "core/utf8/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, ValidatesAndCountsUtf16Units) {
  struct Case {
    std::string text;
    bool valid;
    std::size_t units;
  };
  const Case cases[] = {
      {"", true, 0},
      {"abc", true, 3},
      {"\xC3\xA9", true, 1},          // é
      {"\xE2\x82\xAC", true, 1},      // €
      {"\xF0\x9F\x98\x80", true, 2},  // 😀, a surrogate pair
      {"\xC3", false, 0},
      {"\xC0\xAF", false, 0},          // overlong
      {"\xED\xA0\x80", false, 0},      // a lone surrogate
      {"\xF4\x90\x80\x80", false, 0},  // past U+10FFFF
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8::is_valid(c.text), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(utf8::utf16_length(c.text), c.units) << c.text;
    }
  }
}

TEST(Utf8, ReplacesEachMaximalSubpartOfABrokenSequenceOnce) {
  const std::string r = "\xEF\xBF\xBD";
  const std::pair<std::string, std::string> cases[] = {
      {"plain \xC3\xA9 \xF0\x9F\x98\x80", "plain \xC3\xA9 \xF0\x9F\x98\x80"},
      {"a\xFF"
       "b",
       "a" + r + "b"},
      {"cut \xE2\x82", "cut " + r},
      // lone continuation bytes: one each
      {"a\x80\x80\x80z", "a" + r + r + r + "z"},
      // a valid start cut short by a new lead byte: one for the start
      {"\xE2\x82\xC3\xA9", r + "\xC3\xA9"},
      // an overlong and an encoded surrogate start no sequence: one for each byte
      {"\xC0\xAF", r + r},
      {"\xED\xA0\x80", r + r + r},
      {"\xF4\x90\x80\x80", r + r + r + r},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(utf8::to_lossy(bytes), text) << bytes;
}

}  // namespace
