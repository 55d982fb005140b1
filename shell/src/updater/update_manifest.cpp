#include "updater/update_manifest.h"

#include <nlohmann/json.hpp>

namespace updater {
namespace {

using Outcome = runtime::Result<UpdateManifest>;
using nlohmann::json;

std::optional<std::string> text_member(const json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

std::optional<PlatformEntry> platform_entry(const json& platforms, std::string_view platform_key) {
  const auto found = platforms.find(std::string(platform_key));
  if (found == platforms.end() || !found->is_object()) return std::nullopt;
  auto url = text_member(*found, "url");
  auto signature = text_member(*found, "signature");
  if (!url || !signature) return std::nullopt;
  return PlatformEntry{std::move(*url), std::move(*signature)};
}

}  // namespace

runtime::Result<UpdateManifest> read_update_manifest(std::string_view body, std::string_view platform_key) {
  const json document = json::parse(body, nullptr, false);
  if (document.is_discarded()) return Outcome::fail("the update manifest is not valid JSON");
  if (!document.is_object()) return Outcome::fail("the update manifest is not a JSON object");
  UpdateManifest manifest;
  auto version = text_member(document, "version");
  if (!version) return Outcome::fail("the update manifest has no `version` text");
  manifest.version = std::move(*version);
  manifest.notes = text_member(document, "notes").value_or("");
  manifest.pub_date = text_member(document, "pub_date");
  const auto platforms = document.find("platforms");
  if (platforms == document.end() || !platforms->is_object()) {
    return Outcome::fail("the update manifest has no `platforms` object");
  }
  manifest.entry = platform_entry(*platforms, platform_key);
  return Outcome::ok(std::move(manifest));
}

}  // namespace updater
