#pragma once
// The self-update of the desktop program: check the configured endpoints,
// download the installer, verify its minisign signature, start it.
// Plain blocking calls with no UI: the host's updater plugin runs them on a
// worker and posts the outcome to the UI thread; the elevated update mode
// runs them on the UI thread. No state is kept between calls.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/http/http.hpp"
#include "core/result/result.hpp"
#include "updater_client/update_platform.h"

namespace updater {

// Where downloaded installers are written: QUORVELANT_UPDATE_DIR when set,
// else $XDG_CACHE_HOME/quorvelant/updates (~/.cache/... without it).
std::filesystem::path default_installer_folder();

struct SelfUpdateConfig {
  std::vector<std::string> endpoints;  // tried in order; the first usable manifest decides
  std::string public_key;              // base64 of the minisign public-key file
  std::string current_version;         // this program's semantic version
  std::string platform_key = updater_client::manifest_platform_key();
  std::filesystem::path installer_folder = default_installer_folder();
  std::vector<std::string> installer_arguments;
  // A transfer that makes no progress for this long is abandoned.
  http::Limits http{.head_timeout = std::chrono::seconds(30), .stall_timeout = std::chrono::seconds(30)};
};

struct AvailableUpdate {
  std::string current_version;
  std::string version;
  std::string notes;
  std::optional<std::string> pub_date;
  std::string url;
  std::string signature;
};

struct DownloadCallbacks {
  // Every received block: its length, and the total when the server announced it.
  std::function<void(std::size_t chunk_length, std::optional<std::uint64_t> total)> on_chunk;
  // Once, when every byte has arrived (before verification).
  std::function<void()> on_finished;
};

// Installer bytes that passed verification; only download_update makes one.
class VerifiedDownload {
 public:
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  friend core::Result<VerifiedDownload> download_update(const SelfUpdateConfig&, const AvailableUpdate&,
                                                        const DownloadCallbacks&);
  explicit VerifiedDownload(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  std::vector<std::uint8_t> bytes_;
};

// nullopt when no endpoint offers a version above current_version. Fails
// when no endpoint answers a usable manifest, when a version is not a
// semantic version, or when the newer release has no entry for this platform.
core::Result<std::optional<AvailableUpdate>> check_for_update(const SelfUpdateConfig& config);

// Downloads update.url and verifies it against update.signature with
// config.public_key. Fails on a transfer error, an HTTP error status or a
// signature that does not verify.
core::Result<VerifiedDownload> download_update(const SelfUpdateConfig& config, const AvailableUpdate& update,
                                               const DownloadCallbacks& callbacks);

// Writes the verified bytes to a new file of the private installer folder and
// starts it without waiting, in a session of its own; the caller then ends the
// program (exit code 0), as the installer replaces it.
core::Status install_update(const SelfUpdateConfig& config, const VerifiedDownload& download);

// download_update, then install_update.
core::Status download_and_install(const SelfUpdateConfig& config, const AvailableUpdate& update,
                                  const DownloadCallbacks& callbacks);

}  // namespace updater
