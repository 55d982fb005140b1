#pragma once
// Reading a page's JSON arguments with the same texts the program's commands use.

#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace host {

// Throws std::invalid_argument with "missing required key {key}" or "invalid args `{key}`".
template <typename T>
T required_arg(const nlohmann::json& args, const std::string& key) {
  const auto found = args.find(key);
  if (found == args.end() || found->is_null()) {
    throw std::invalid_argument("missing required key " + key);
  }
  try {
    return found->get<T>();
  } catch (const nlohmann::json::exception& e) {
    throw std::invalid_argument("invalid args `" + key + "`: " + e.what());
  }
}

template <typename T>
std::optional<T> optional_arg(const nlohmann::json& args, const std::string& key) {
  const auto found = args.find(key);
  if (found == args.end() || found->is_null()) return std::nullopt;
  return required_arg<T>(args, key);
}

}  // namespace host
