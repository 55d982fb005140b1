#pragma once
// The update that the service's own last CheckForUpdate found: the only one a
// DownloadAndInstall may install, so a local user cannot have any other signed
// installer (an older one, say) run as root.
#include <optional>
#include <string>

#include "common/guarded.hpp"

namespace update {

struct CheckedUpdate {
    std::string version;
    std::optional<std::string> url;
    std::optional<std::string> signature;
};

// Empty until a check finds a newer version; a check that finds none, or fails, empties it.
common::Guarded<std::optional<CheckedUpdate>>& last_checked_update();

// Whether the request names exactly the checked update (an update without an address or
// signature matches no request).
bool is_checked_update(const std::optional<CheckedUpdate>& checked, const std::string& version, const std::string& url,
                       const std::optional<std::string>& signature);

}  // namespace update
