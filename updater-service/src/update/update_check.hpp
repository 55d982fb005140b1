#pragma once
// One check of the update endpoint: fetch the manifest, compare versions, pick this
// platform's installer address and signature. Two forms share every step and text:
// the thread of a CheckForUpdate request (writes UPDATE_STATUS, logs each step) and the
// background checker's call (returns a ServiceResponse, prints and writes nothing).
#include <optional>
#include <string>
#include <vector>

#include "core/http/url.hpp"
#include "protocol/records.hpp"
#include "status/update_status.hpp"

namespace update {

struct CheckOutcome {
    enum class Kind { failed, up_to_date, newer } kind = Kind::failed;
    std::string failure;  // for failed
    std::string version;  // the manifest's text, as received
    std::string notes;
    std::optional<std::string> pub_date;
    std::optional<std::string> url;
    std::optional<std::string> signature;
};

// "Update available" with the update's version, address, signature, notes and date.
protocol::ServiceResponse update_available_reply(const status::AvailableUpdate& update);

// Both forms fetch only from `known_hosts`, redirects included, and accept an installer
// address only on one of them.

// Body of the thread started for a CheckForUpdate request; takes its texts over. The offered
// version must be newer than the installed version, or than `current_version` where that
// is higher (see version_floor.hpp). Always ends with one status write (Error, Idle or
// UpdateAvailable).
void update_check_thread(std::string current_version, std::string endpoint, std::vector<http::UrlOrigin> known_hosts);

// The background checker's form, where `current_version` is the installed version; never
// fails, every failure is in the record.
protocol::ServiceResponse check_for_update(const std::string& current_version, const std::string& endpoint,
                                           const std::vector<http::UrlOrigin>& known_hosts);

}  // namespace update
