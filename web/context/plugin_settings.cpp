/*
 * Builds the JSON settings of the deep-link and updater plugins from hosts and a key in the build
 * settings.
 */
#include "plugin_settings.h"

#include <string>

#include "context_settings.h"

namespace context {
namespace {

nlohmann::json app_link(const char* host) {
  // Each inner list starts with a string and has two elements, so nlohmann reads the outer braces
  // as an object. The two path strings stay an array.
  return {{"host", host}, {"pathPrefix", {"/open", "/open/auth/callback"}}};
}

std::string updater_endpoint(const char* host) {
  return std::string("https://") + host + "/api/updater";
}

}  // namespace

nlohmann::json plugin_settings() {
  using nlohmann::json;
  json deep_link = {
      {"desktop", {{"schemes", {"quorvelant-app"}}}},
      {"mobile", json::array({{{"appLink", false}, {"scheme", {"quorvelant-app"}}},
                              app_link(settings::kStagingHost),
                              app_link(settings::kProductionHost),
                              app_link(settings::kSecondProductionHost)})},
  };
  // The tests expect the production host at index 1 of the endpoints and at index 2 of "mobile",
  // so reordering either list breaks them.
  json updater = {
      {"endpoints", {updater_endpoint(settings::kDevHost), updater_endpoint(settings::kProductionHost),
                     updater_endpoint(settings::kSecondProductionHost),
                     updater_endpoint(settings::kStagingHost)}},
      {"pubkey", settings::kUpdatePublicKey},
  };
  return {{"deep-link", deep_link}, {"updater", updater}};
}

}  // namespace context
