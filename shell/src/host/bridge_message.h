#pragma once
// What a page posts to its window's bridge: the JSON text {"nonce", "cmd", "args"}.
// Pure; any thread.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace host {

// Everything after reading handles the value recursively (copies, comparisons, replies), so a
// message is refused before it is built when it is larger or nested deeper than this.
inline constexpr std::size_t kMaxBridgeMessageBytes = 16 * 1024 * 1024;
// Arrays and objects, the message object itself counted as the first.
inline constexpr std::size_t kMaxBridgeMessageDepth = 128;

// The refusal of every message that is malformed, too large, too deep or not this window's.
inline constexpr const char* kInvalidBridgeMessage = "invalid bridge message";

struct BridgeMessage {
  std::string command;
  // As the page sent it (an empty object when left out): not looked at until the call is granted.
  nlohmann::json args;
};

// The message when `text` is a message of the window whose secret is `nonce`, within the limits
// above; nullopt otherwise.
std::optional<BridgeMessage> read_bridge_message(std::string_view text, std::string_view nonce);

}  // namespace host
