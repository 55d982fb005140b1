#pragma once
// What the self-update needs of this platform: the manifest's platform key and the start
// of a verified installer (downloads go through the service's HTTP library).
// Thread: any; nothing here keeps state.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "lib/runtime/result.h"

namespace updater_client {

// This build's entry in a manifest's `platforms` ("linux-x86_64").
std::string manifest_platform_key();

// Where downloaded installers are written: QUORVELANT_UPDATE_DIR when set,
// else $XDG_CACHE_HOME/quorvelant/updates (~/.cache/... without it).
std::filesystem::path default_installer_folder();

// Writes `verified` into a new file of `folder` (created exclusively, never
// through a link; the folder must be ours and writable by no one else), opens
// it again without following links, checks that it holds exactly those bytes
// and starts that open file with `arguments`. Does not wait for it.
runtime::Status start_verified_installer(const std::filesystem::path& folder, std::span<const std::uint8_t> verified,
                                         const std::vector<std::string>& arguments);

}  // namespace updater_client
