/*
 * Takes a program from its configured endpoints to a started installer. A check fetches manifests
 * until one is readable and compares its version with the current one; the resulting
 * AvailableUpdate carries the url and signature into the download. Downloaded bytes become a
 * VerifiedDownload only after their signature verifies, and installing accepts nothing else, so
 * the type itself enforces the order. Everything needed arrives in the configuration argument, and
 * failures come back as text.
 */
#include "updater/self_updater.h"

#include "core/installer_run/installer_run.hpp"
#include "core/semver/semver.hpp"
#include "core/update_signature/update_signature.hpp"
#include "updater/update_manifest.h"

namespace updater {
namespace {

using CheckOutcome = core::Result<std::optional<AvailableUpdate>>;

// How this program names its installer folder when refusing it.
constexpr const char* folder_described_as = "the update folder";
constexpr const char* folder_owner = "this user";

bool is_success(long status) { return status >= 200 && status < 300; }

// The service's transfer; an HTTP error status is a failure here.
core::Result<std::string> fetch(const std::string& url, const http::Limits& limits,
                                const http::ChunkSink& on_chunk = {}) {
  // Two separate failures are told apart: a transfer that did not complete carries its own error,
  // while a completed one can still hold an error status such as 404.
  auto answer = http::get(url, limits, on_chunk);
  if (answer.phase != http::Response::Phase::complete) return core::fail(std::move(answer.error));
  if (!is_success(answer.status)) {
    return core::fail("the server answered HTTP status " + std::to_string(answer.status));
  }
  return std::move(answer.body);
}

core::Result<UpdateManifest> fetch_manifest(const SelfUpdateConfig& config, const std::string& endpoint) {
  const auto body = fetch(endpoint, config.http);
  if (!body.ok()) return core::fail(body.error());
  return read_update_manifest(body.value(), config.platform_key);
}

// Decides between three outcomes: an update, no update, or a failure. The manifest is taken by
// value because its texts are moved into the answer.
CheckOutcome compare_with_current(const SelfUpdateConfig& config, UpdateManifest manifest) {
  const auto current = semver::parse(config.current_version).version;
  if (!current)
    return core::fail("the program's version is not a semantic version: " + config.current_version);
  // Release manifests often write the version with a leading "v".
  if (manifest.version.starts_with('v')) manifest.version.erase(0, 1);
  const auto offered = semver::parse(manifest.version).version;
  if (!offered)
    return core::fail("the update manifest's version is not a semantic version: " + manifest.version);
  // Equal or older versions end here: with 1.4.0 running, an offered "v1.4.0" becomes "1.4.0",
  // compares as 0 and gives no update. Testing this before the platform entry means a missing
  // entry matters only when the release is newer.
  if (semver::compare_precedence(*offered, *current) <= 0) return std::nullopt;
  if (!manifest.entry) {
    return core::fail("the update manifest has no url and signature for platform " + config.platform_key);
  }
  return AvailableUpdate{config.current_version,         std::move(manifest.version),
                         std::move(manifest.notes),      std::move(manifest.pub_date),
                         std::move(manifest.entry->url), std::move(manifest.entry->signature)};
}

}  // namespace

std::filesystem::path default_installer_folder() {
  return installer_run::choose_folder(
             {"QUORVELANT_UPDATE_DIR", "quorvelant/updates", false, folder_described_as, folder_owner})
      .path;
}

core::Result<std::optional<AvailableUpdate>> check_for_update(const SelfUpdateConfig& config) {
  if (config.endpoints.empty()) return core::fail("no update endpoints are configured");
  std::string failures;
  for (const auto& endpoint : config.endpoints) {
    auto manifest = fetch_manifest(config, endpoint);
    // The first readable manifest settles the check, even when it offers nothing newer or its
    // version is malformed. Later endpoints are tried only after a fetch or read failure.
    if (manifest.ok()) return compare_with_current(config, std::move(manifest.value()));
    if (!failures.empty()) failures += "; ";
    // Collects one "endpoint: error" part per failed endpoint, joined by "; ", so the final
    // message explains them all.
    failures += endpoint + ": " + manifest.error();
  }
  return core::fail("no update endpoint answered a usable manifest (" + failures + ")");
}

core::Result<VerifiedDownload> download_update(const SelfUpdateConfig& config, const AvailableUpdate& update,
                                               const DownloadCallbacks& callbacks) {
  const auto response =
      fetch(update.url, config.http, [&](std::string_view chunk, std::optional<std::uint64_t> total) {
        if (callbacks.on_chunk) callbacks.on_chunk(chunk.size(), total);
      });
  if (!response.ok()) return core::fail("download failed: " + response.error());
  // Reached only after a complete transfer with a success status; a signature failure can still
  // follow, so on_finished does not mean the update is usable.
  if (callbacks.on_finished) callbacks.on_finished();
  const std::string& body = response.value();
  std::vector<std::uint8_t> bytes(body.begin(), body.end());
  // Verification runs on the in-memory bytes, before anything here writes them to disk.
  if (auto verified = update_signature::verify(bytes, update.signature, config.public_key); !verified.ok()) {
    return core::fail(verified.error());
  }
  return VerifiedDownload(std::move(bytes));
}

core::Status install_update(const SelfUpdateConfig& config, const VerifiedDownload& download) {
  // No pause and no wait: the installer replaces this program.
  const installer_run::RunPlan plan{
      .folder = {config.installer_folder.string(), folder_described_as, folder_owner},
      .file_name = updater_client::fresh_installer_name(),
      .arguments = config.installer_arguments,
      .start_delay = std::chrono::milliseconds(0),
      .wait = std::nullopt,
      .on_step = {},
  };
  // run.failed names the stage that went wrong, and Stage::done stands for none.
  const auto run = installer_run::write_and_run(plan, download.bytes());
  if (run.failed != installer_run::Stage::done) {
    return core::fail("the installer could not be started: " + run.error);
  }
  return core::Done{};
}

core::Status download_and_install(const SelfUpdateConfig& config, const AvailableUpdate& update,
                                  const DownloadCallbacks& callbacks) {
  auto download = download_update(config, update, callbacks);
  if (!download.ok()) return core::fail(download.error());
  return install_update(config, download.value());
}

}  // namespace updater
