#pragma once
// Fetches an installer, has its signature verified, stores it and runs it silently with a
// time limit. Only one download-and-install runs at a time in the process; a second
// waits for the first. Progress lines are printed directly (no log pause).
#include <optional>
#include <string>
#include <vector>

#include "core/http/url.hpp"
#include "core/result/result.hpp"

namespace update {

// "/S", "/UPDATE", "/P", "/CLEANUP", then "/ST" when asked for.
std::vector<std::string> installer_arguments(bool add_st_switch);

// "quorvelant_update_<seconds>.exe"; failure when the clock is before 1970.
core::Result<std::string> installer_file_name(long long seconds_since_epoch);

// `url` is already a parsed absolute URL in its normalised form; it and every redirect must
// stay on `known_hosts`. Nothing is downloaded unless `version` is still newer than the
// installed version once this install's turn has come. Writes Downloading, Verifying and
// Installing; the caller writes Complete or Error.
core::Status download_and_install_update(const std::string& url, const std::string& version,
                                         const std::optional<std::string>& signature,
                                         const std::optional<std::string>& pub_key, bool add_st_switch,
                                         const std::vector<http::UrlOrigin>& known_hosts);

// Body of the thread started for a DownloadAndInstall request: installs with "/ST" and
// writes the final status.
void download_install_thread(std::string version, std::string url, std::optional<std::string> signature,
                             std::optional<std::string> pub_key, std::vector<http::UrlOrigin> known_hosts);

}  // namespace update
