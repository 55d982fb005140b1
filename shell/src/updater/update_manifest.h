#pragma once
// The update endpoint's manifest as the self-update uses it: version, notes, pub_date and
// this platform's entry with the installer's url and signature, read by the service's
// manifest library. Pure.

#include <optional>
#include <string>
#include <string_view>

#include "core/result/result.hpp"

namespace updater {

struct PlatformEntry {
  std::string url;
  std::string signature;  // base64 of a minisign signature file
};

struct UpdateManifest {
  std::string version;
  std::string notes;
  std::optional<std::string> pub_date;
  std::optional<PlatformEntry> entry;  // this platform's, when present and complete
};

// Fails with a text naming what is missing or malformed.
core::Result<UpdateManifest> read_update_manifest(std::string_view body, std::string_view platform_key);

}  // namespace updater
