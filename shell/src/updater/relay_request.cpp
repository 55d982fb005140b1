/*
 * Rewrites a request by parsing it, putting the configured key into an update check and
 * serialising the tree again. Requests of another shape pass through with their content kept, only
 * normalised.
 */
#include "updater/relay_request.h"

#include <nlohmann/json.hpp>

#include "runtime/stdout_lines.h"

namespace updater {
namespace {

// Changes {"request_type":{"CheckForUpdate":{}}} but leaves {"request_type":"CheckForUpdate"}
// alone, because each level must be an object before it is searched or written.
void insert_public_key(nlohmann::json& request, std::string_view public_key) {
  if (!request.is_object()) return;
  const auto type = request.find("request_type");
  if (type == request.end() || !type->is_object()) return;
  const auto check = type->find("CheckForUpdate");
  if (check == type->end() || !check->is_object()) return;
  runtime::print_line("Adding public key to CheckForUpdate request");
  (*check)["pub_key"] = std::string(public_key);
}

}  // namespace

core::Result<std::string> prepare_request(std::string_view request, std::string_view public_key) {
  // nlohmann::json keeps object members in a std::map: byte order of the keys.
  nlohmann::json value;
  try {
    value = nlohmann::json::parse(request);
  } catch (const nlohmann::json::exception& error) {
    const std::string text = std::string("Failed to parse request JSON: ") + error.what();
    runtime::print_line(text, runtime::Level::Warning);
    return core::fail(text);
  }
  insert_public_key(value, public_key);
  // dump throws on a string that is not valid UTF-8, and public_key was inserted without such a
  // check.
  try {
    return value.dump();
  } catch (const nlohmann::json::exception& error) {
    const std::string text = std::string("Failed to stringify modified request: ") + error.what();
    runtime::print_line(text, runtime::Level::Warning);
    return core::fail(text);
  }
}

}  // namespace updater
