#pragma once
// The update manifest an endpoint answers: {version, notes, pub_date?, platforms}, or the
// same four as an array. Decoding is strict about the four keys (duplicates, types, required
// ones) and nests at most 127 levels; the platform entry is read leniently. Shared by the
// service and the desktop program's self-update. Pure.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/result/result.hpp"

namespace update_manifest {

struct UpdateInfo {
  std::string version;
  std::string notes;
  std::optional<std::string> pub_date;
  nlohmann::json platforms;
};

struct PlatformEntry {
  std::optional<std::string> url;
  std::optional<std::string> signature;
};

// Failure: the JSON reader's message with "at line L column C".
core::Result<UpdateInfo> decode(std::string_view body);

// Items that are missing or of another type are absent.
PlatformEntry platform_entry(const UpdateInfo& info, std::string_view platform_key);

}  // namespace update_manifest
