#pragma once
// Answers the app's local address from the embedded files.

#include <optional>
#include <string>
#include <string_view>

#include "embedded_assets.h"

namespace host {

struct AssetResponse {
  std::string path;       // the embedded path that answered
  std::string mime_type;
  std::string body;       // decompressed
};

// "/" and every path not in the table answer "/index.html", so a reload on any of the
// app's routes shows the app. The query and fragment are ignored. nullopt only when
// the table has no usable entry page (a broken build).
std::optional<AssetResponse> serve_asset(const context::EmbeddedAssetTable& table,
                                         std::string_view request_path);

std::string mime_type_for(std::string_view path);

}  // namespace host
