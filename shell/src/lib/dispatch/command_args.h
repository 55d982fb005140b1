#pragma once
// Reading a command's text arguments from the page's JSON object.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "lib/dispatch/command_table.h"

namespace dispatch {

// Fails with "command {command} missing required key {key}" or
// "invalid args `{key}` for command `{command}`: {reason}" for the first key
// in order that is missing or not a string.
core::Result<TextArgs> read_text_args(std::string_view command, const std::vector<std::string>& keys,
                                      const nlohmann::json& args);

}  // namespace dispatch
