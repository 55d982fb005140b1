#include "updater/self_updater.h"

#include "quorvelant/semver.hpp"

#include "updater/update_manifest.h"
#include "updater/update_signature.h"

namespace updater {
namespace {

using CheckOutcome = runtime::Result<std::optional<AvailableUpdate>>;

bool is_success(long status) { return status >= 200 && status < 300; }

// The service's transfer; an HTTP error status is a failure here.
runtime::Result<std::string> fetch(const std::string& url, const platform::http::Limits& limits,
                                   const platform::http::ChunkSink& on_chunk = {}) {
  using Outcome = runtime::Result<std::string>;
  auto answer = platform::http::get(url, limits, on_chunk);
  if (answer.phase != platform::http::Result::Phase::complete) return Outcome::fail(std::move(answer.error));
  if (!is_success(answer.status)) {
    return Outcome::fail("the server answered HTTP status " + std::to_string(answer.status));
  }
  return Outcome::ok(std::move(answer.body));
}

runtime::Result<UpdateManifest> fetch_manifest(const SelfUpdateConfig& config, const std::string& endpoint) {
  using Outcome = runtime::Result<UpdateManifest>;
  const auto body = fetch(endpoint, config.http);
  if (!body.is_ok()) return Outcome::fail(body.error());
  return read_update_manifest(body.value(), config.platform_key);
}

CheckOutcome compare_with_current(const SelfUpdateConfig& config, UpdateManifest manifest) {
  const auto current = semver::parse(config.current_version).version;
  if (!current) return CheckOutcome::fail("the program's version is not a semantic version: " + config.current_version);
  // Release manifests often write the version with a leading "v".
  if (manifest.version.starts_with('v')) manifest.version.erase(0, 1);
  const auto offered = semver::parse(manifest.version).version;
  if (!offered) return CheckOutcome::fail("the update manifest's version is not a semantic version: " + manifest.version);
  if (semver::compare_precedence(*offered, *current) <= 0) return CheckOutcome::ok(std::nullopt);
  if (!manifest.entry) {
    return CheckOutcome::fail("the update manifest has no url and signature for platform " + config.platform_key);
  }
  return CheckOutcome::ok(AvailableUpdate{config.current_version, std::move(manifest.version),
                                          std::move(manifest.notes), std::move(manifest.pub_date),
                                          std::move(manifest.entry->url), std::move(manifest.entry->signature)});
}

}  // namespace

runtime::Result<std::optional<AvailableUpdate>> check_for_update(const SelfUpdateConfig& config) {
  if (config.endpoints.empty()) return CheckOutcome::fail("no update endpoints are configured");
  std::string failures;
  for (const auto& endpoint : config.endpoints) {
    auto manifest = fetch_manifest(config, endpoint);
    if (manifest.is_ok()) return compare_with_current(config, std::move(manifest.value()));
    if (!failures.empty()) failures += "; ";
    failures += endpoint + ": " + manifest.error();
  }
  return CheckOutcome::fail("no update endpoint answered a usable manifest (" + failures + ")");
}

runtime::Result<VerifiedDownload> download_update(const SelfUpdateConfig& config, const AvailableUpdate& update,
                                                  const DownloadCallbacks& callbacks) {
  using Outcome = runtime::Result<VerifiedDownload>;
  const auto response =
      fetch(update.url, config.http, [&](std::string_view chunk, std::optional<std::uint64_t> total) {
        if (callbacks.on_chunk) callbacks.on_chunk(chunk.size(), total);
      });
  if (!response.is_ok()) return Outcome::fail("download failed: " + response.error());
  if (callbacks.on_finished) callbacks.on_finished();
  const std::string& body = response.value();
  std::vector<std::uint8_t> bytes(body.begin(), body.end());
  if (auto verified = verify_update_signature(bytes, update.signature, config.public_key); !verified.is_ok()) {
    return Outcome::fail(verified.error());
  }
  return Outcome::ok(VerifiedDownload(std::move(bytes)));
}

runtime::Status install_update(const SelfUpdateConfig& config, const VerifiedDownload& download) {
  auto started =
      updater_client::start_verified_installer(config.installer_folder, download.bytes(), config.installer_arguments);
  if (!started.is_ok()) return runtime::Status::fail("the installer could not be started: " + started.error());
  return started;
}

runtime::Status download_and_install(const SelfUpdateConfig& config, const AvailableUpdate& update,
                                     const DownloadCallbacks& callbacks) {
  auto download = download_update(config, update, callbacks);
  if (!download.is_ok()) return runtime::Status::fail(download.error());
  return install_update(config, download.value());
}

}  // namespace updater
