/*
 * Cuts captured output into lines and strips the leading time and level from each; a line without
 * that prefix stays whole.
 */
#include "fakes.h"

#include <regex>
#include <sstream>

namespace fakes {

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  static const std::regex prefix(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (ERROR|WARN |INFO ) )");
  for (std::string line; std::getline(in, line);) lines.push_back(std::regex_replace(line, prefix, ""));
  return lines;
}

}  // namespace fakes
