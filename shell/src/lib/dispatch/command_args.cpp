/*
 * Copies the listed keys out of the page's arguments as strings and stops at the first key that
 * fails, so a caller gets the full map or an error. Keys outside the list are ignored.
 */
#include "lib/dispatch/command_args.h"

namespace dispatch {
namespace {

// nlohmann's message without its "[json.exception.type_error.302] " tag.
std::string reader_reason(const nlohmann::json::exception& error) {
  std::string_view text = error.what();
  // "[json.exception.type_error.302] type must be string" becomes "type must be string"; text
  // without the tag is kept whole.
  if (const auto tag_end = text.find("] "); text.starts_with("[json.exception") && tag_end != text.npos) {
    text.remove_prefix(tag_end + 2);
  }
  return std::string(text);
}

}  // namespace

core::Result<TextArgs> read_text_args(std::string_view command, const std::vector<std::string>& keys,
                                      const nlohmann::json& args) {
  TextArgs values;
  for (const auto& key : keys) {
    // Arguments that are not an object count as missing the first key, but a command without keys
    // accepts them.
    if (!args.is_object() || !args.contains(key)) {
      return core::fail("command " + std::string(command) + " missing required key " + key);
    }
    try {
      // A key present with null throws here, so it is reported as invalid, not missing.
      values.emplace(key, args.at(key).get<std::string>());
    } catch (const nlohmann::json::exception& error) {
      return core::fail("invalid args `" + key + "` for command `" + std::string(command) +
                        "`: " + reader_reason(error));
    }
  }
  return values;
}

}  // namespace dispatch
