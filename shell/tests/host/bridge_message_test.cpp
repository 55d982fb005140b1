/*
 * Checks which texts host::read_bridge_message accepts as a message from this window, and what it
 * reads from them. Small builders wrap arbitrary argument text in an otherwise valid message, so
 * each case differs from a good one in a single respect. The size and depth limits are tested from
 * both sides, just within and just beyond, using the host's own constants.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/bridge_message.h"

namespace {

using host::kMaxBridgeMessageBytes;
using host::kMaxBridgeMessageDepth;
using host::read_bridge_message;

constexpr std::string_view kNonce = "0123456789abcdef0123456789abcdef";

// `args` is pasted in as raw JSON text, unescaped, so callers can also build messages that are cut
// short or malformed.
std::string message_with_args(const std::string& args) {
  return R"({"nonce":")" + std::string(kNonce) + R"(","cmd":"get_token","args":)" + args + "}";
}

// Arrays nested `depth` deep; with the message object around them, one level more.
std::string nested_arrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Each level is an object with one member and the innermost value is 0: a depth of 2 gives
// {"a":{"a":0}}.
std::string nested_objects(std::size_t depth) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += R"({"a":)";
  text += "0";
  return text + std::string(depth, '}');
}

TEST(BridgeMessage, ReadsTheCommandAndArgumentsOfThisWindowsMessages) {
  // A missing "args" reads as an empty object. The 300,000 brackets in the last case sit inside a
  // string, so they are text and must not count towards the nesting depth.
  const std::tuple<std::string, std::string, nlohmann::json> cases[] = {
      {message_with_args(R"({"service":"s","key":"k"})"), "get_token", {{"service", "s"}, {"key", "k"}}},
      {R"({"nonce":"0123456789abcdef0123456789abcdef","cmd":"greet"})", "greet", nlohmann::json::object()},
      // The router, not the reader, refuses arguments that are no object, once the call is granted.
      {message_with_args("[1]"), "get_token", {1}},
      {message_with_args(R"({"s":")" + std::string(300'000, '[') + R"("})"),
       "get_token",
       {{"s", std::string(300'000, '[')}}},
  };
  for (const auto& [text, command, args] : cases) {
    const auto message = read_bridge_message(text, kNonce);
    // Only the first 80 characters are shown, since one case is over 300,000 characters long.
    ASSERT_TRUE(message) << text.substr(0, 80);
    EXPECT_EQ(message->command, command);
    EXPECT_EQ(message->args, args);
  }
}

TEST(BridgeMessage, RefusesForeignMalformedOversizedAndDeepMessages) {
  // Subtracting the size of a message whose argument is an empty string leaves the padding that
  // brings the whole message to exactly kMaxBridgeMessageBytes. The "one byte too large" case adds
  // a single x to it.
  const std::string padding(kMaxBridgeMessageBytes - message_with_args(R"("")").size(), 'x');
  const std::pair<std::string, std::string> cases[] = {
      {"other nonce", R"({"nonce":"00000000000000000000000000000000","cmd":"greet"})"},
      {"no nonce", R"({"cmd":"greet"})"},
      {"number nonce", R"({"nonce":1,"cmd":"greet"})"},
      {"object nonce", R"({"nonce":{"a":1},"cmd":"greet"})"},
      {"no command", R"({"nonce":"0123456789abcdef0123456789abcdef"})"},
      {"number command", R"({"nonce":"0123456789abcdef0123456789abcdef","cmd":7})"},
      {"array", R"(["0123456789abcdef0123456789abcdef","greet"])"},
      {"empty", ""},
      {"cut short", message_with_args(R"({"a":)")},
      {"trailing text", message_with_args("{}") + "x"},
      {"invalid UTF-8", message_with_args("\"\x9b\"")},
      {"one byte too large", message_with_args('"' + padding + "x\"")},
      {"one level too deep", message_with_args(nested_arrays(kMaxBridgeMessageDepth))},
      {"300,000 arrays deep", message_with_args(nested_arrays(300'000))},
      {"300,000 objects deep", message_with_args(nested_objects(300'000))},
      {"300,000 deep and never closed", message_with_args(std::string(300'000, '['))},
  };
  // The very deep cases also require that the reader refuses them without exhausting the stack; a
  // crash would end the whole test run.
  for (const auto& [what, text] : cases) EXPECT_FALSE(read_bridge_message(text, kNonce)) << what;

  // The limits themselves still pass.
  EXPECT_TRUE(read_bridge_message(message_with_args('"' + padding + '"'), kNonce));
  // The message object is itself one level, so kMaxBridgeMessageDepth - 1 nested arrays reach the
  // limit exactly, and one more is the refused case above.
  EXPECT_TRUE(read_bridge_message(message_with_args(nested_arrays(kMaxBridgeMessageDepth - 1)), kNonce));
  // Objects are checked as well as arrays, so that both kinds of nesting count alike.
  EXPECT_TRUE(read_bridge_message(message_with_args(nested_objects(kMaxBridgeMessageDepth - 1)), kNonce));
}

}  // namespace
