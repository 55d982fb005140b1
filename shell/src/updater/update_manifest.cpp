/*
 * Decodes a manifest with the shared reader and reduces it to the release details plus one
 * platform's download entry.
 */
#include "updater/update_manifest.h"

#include "core/update_manifest/update_manifest.hpp"

namespace updater {

// The service's reader; the self-update needs only this platform's complete entry.
core::Result<UpdateManifest> read_update_manifest(std::string_view body, std::string_view platform_key) {
  auto decoded = update_manifest::decode(body);
  if (!decoded.ok()) return core::fail("the update manifest cannot be read: " + decoded.error());
  auto& info = decoded.value();
  UpdateManifest manifest{std::move(info.version), std::move(info.notes), std::move(info.pub_date),
                          std::nullopt};
  auto entry = update_manifest::platform_entry(info, platform_key);
  // A url without a signature, or the reverse, leaves entry empty but still succeeds;
  // compare_with_current reports it only if the release is newer.
  if (entry.url && entry.signature)
    manifest.entry = PlatformEntry{std::move(*entry.url), std::move(*entry.signature)};
  return manifest;
}

}  // namespace updater
