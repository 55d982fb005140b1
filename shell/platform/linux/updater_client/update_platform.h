#pragma once
// What the self-update needs of this platform: the manifest's platform key,
// HTTP downloads and the start of a verified installer.
// Thread: any; nothing here keeps state apart from libcurl's global init.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/runtime/result.h"

namespace updater_client {

// This build's entry in a manifest's `platforms` ("linux-x86_64").
std::string manifest_platform_key();

struct HttpLimits {
  std::chrono::milliseconds connect_timeout{30'000};
  // A transfer slower than one byte a second for this long is abandoned.
  std::chrono::milliseconds stall_timeout{30'000};
};

struct HttpResponse {
  long status = 0;
  std::string body;
};

// Called for every block of body bytes as it arrives, with the announced
// total length when the server sent one.
using ChunkSink = std::function<void(std::string_view chunk, std::optional<std::uint64_t> total)>;

// GET over http or https, following redirects within those two schemes.
// Fails with libcurl's description; an HTTP error status is a response.
runtime::Result<HttpResponse> http_get(const std::string& url, const HttpLimits& limits,
                                       const ChunkSink& on_chunk = {});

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
