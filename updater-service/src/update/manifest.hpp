#pragma once
// The update manifest the endpoint answers, read by the shared manifest library.
#include <string_view>

#include "core/result/result.hpp"
#include "core/update_manifest/update_manifest.hpp"

namespace update {

using UpdateInfo = update_manifest::UpdateInfo;
using PlatformEntry = update_manifest::PlatformEntry;
using update_manifest::platform_entry;

// Failure: the JSON reader's message with "at line L column C".
inline core::Result<UpdateInfo> decode_update_info(std::string_view body) { return update_manifest::decode(body); }

}  // namespace update
