/*
 * Fills the configuration from one environment variable and the build-time constants.
 */
#include "app/service_config.hpp"

#include <cstdlib>

#include "core/utf8/utf8.hpp"

namespace app {

std::shared_ptr<const ServiceConfig> build_service_config() {
    auto config = std::make_shared<ServiceConfig>();
    const char* endpoint = std::getenv(UPDATE_ENDPOINT_VARIABLE.data());
    // A value that is not valid UTF-8 counts as unset, so the default endpoint applies.
    const bool usable = endpoint != nullptr && utf8::is_valid(endpoint);
    config->endpoint = usable ? std::string(endpoint) : std::string(DEFAULT_UPDATE_ENDPOINT);
    config->public_key = std::string(UPDATE_PUBLIC_KEY);
    return config;
}

}  // namespace app
