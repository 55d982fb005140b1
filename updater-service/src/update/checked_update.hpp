#pragma once
// The update that the service's own last CheckForUpdate found: the only one a
// DownloadAndInstall may install, and only once, so a local user can neither have any other
// signed installer (an older one, say) run as root nor replay one check's result.
#include <optional>
#include <string>

namespace update {

struct CheckedUpdate {
    std::string version;
    std::optional<std::string> url;
    std::optional<std::string> signature;
};

// Replaces the kept update: a check that finds a newer version keeps it, one that finds
// none, or fails, empties it.
void remember_checked_update(std::optional<CheckedUpdate> found);

// Takes the kept update when the request names exactly it (an update without an address or
// signature matches no request); after that a new check has to find it again.
bool take_checked_update(const std::string& version, const std::string& url,
                         const std::optional<std::string>& signature);

}  // namespace update
