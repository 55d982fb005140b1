#pragma once
// The switches that answer at once, before any display, bus or running instance is
// contacted: "--help" and "--version" as the only argument.

#include <optional>
#include <string>
#include <vector>

namespace app {

// The text to print on standard output (then exit 0), or nothing for a normal start.
std::optional<std::string> command_line_answer(const std::vector<std::string>& args);

}  // namespace app
