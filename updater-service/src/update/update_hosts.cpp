/*
 * Decides which addresses the updater may contact by comparing origins, never whole URLs. The
 * process's list is built once from the deployment hosts and the configured endpoint, and
 * refuse_unknown_hosts wraps the membership test for use in HTTP limits.
 */
#include "update/update_hosts.hpp"

#include <algorithm>
#include <string>

#include "app/service_config.hpp"

namespace update {

std::vector<http::UrlOrigin> known_update_hosts(std::string_view configured_endpoint) {
    std::vector<http::UrlOrigin> known;
    for (const std::string_view host : app::DEPLOYMENT_HOSTS) {
        // The path only completes the URL for parsing; it plays no part in the later comparison.
        auto origin = http::url_origin("https://" + std::string(host) + "/api/updater");
        if (origin.ok()) known.push_back(std::move(origin).value());
    }
    auto configured = http::url_origin(configured_endpoint);
    if (configured.ok()) known.push_back(std::move(configured).value());
    return known;
}

const std::vector<http::UrlOrigin>& service_update_hosts() {
    // A function-local static is initialised once, even with several threads calling, so later
    // configuration changes do not alter the list.
    static const std::vector<http::UrlOrigin> known = known_update_hosts(app::build_service_config()->endpoint);
    return known;
}

bool is_known_update_host(std::string_view endpoint, const std::vector<http::UrlOrigin>& known) {
    // Text that yields no origin counts as unknown, so a malformed address is refused.
    const auto origin = http::url_origin(endpoint);
    return origin.ok() && std::find(known.begin(), known.end(), origin.value()) != known.end();
}

http::UrlRefusal refuse_unknown_hosts(std::vector<http::UrlOrigin> known) {
    // The callback owns its list and can outlive the caller's.
    return [known = std::move(known)](const std::string& url) -> std::optional<std::string> {
        if (is_known_update_host(url, known)) return std::nullopt;
        return "not a known update host";
    };
}

}  // namespace update
