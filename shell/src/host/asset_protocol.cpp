/*
 * Maps a requested address to an embedded file and its MIME type. The path is cut at the query or
 * fragment, decoded once and looked up; a miss falls back to the entry page, and the file found is
 * then decompressed.
 */
#include "host/asset_protocol.h"

#include <array>
#include <utility>

namespace host {
namespace {

constexpr std::string_view kEntryPage = "/index.html";

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "/assets/a%20b.js" -> "/assets/a b.js"; a broken escape is kept as written.
std::string percent_decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text, so "a%2" stays as it is. Decoded output is not scanned
    // again: "%2541" gives "%41".
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
      out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string mime_type_for(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kTypes{{
      {".html", "text/html"},
      {".js", "text/javascript"},
      {".mjs", "text/javascript"},
      {".css", "text/css"},
      {".json", "application/json"},
      {".map", "application/json"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
      {".webp", "image/webp"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".ttf", "font/ttf"},
      {".wasm", "application/wasm"},
      {".txt", "text/plain"},
  }};
  // Matching is case-sensitive. The leading dot keeps ".js" from matching "x.mjs", so the order of
  // the entries does not matter.
  for (const auto& [extension, type] : kTypes) {
    if (path.ends_with(extension)) return std::string(type);
  }
  return "application/octet-stream";
}

std::optional<AssetResponse> serve_asset(const context::EmbeddedAssetTable& table,
                                         std::string_view request_path) {
  // Cut before decoding, so an escaped "?" stays in the path: "/a%3Fb.js?v=1" looks up "/a?b.js".
  const auto end = request_path.find_first_of("?#");
  const auto path = percent_decode(request_path.substr(0, end));
  const context::EmbeddedAsset* asset = path == "/" ? nullptr : table.find(path);
  if (asset == nullptr) asset = table.find(kEntryPage);
  if (asset == nullptr) return std::nullopt;
  auto body = context::decompress_asset(*asset);
  // A file that fails to decompress gives no response; the entry page is not tried in its place.
  if (!body) return std::nullopt;
  // The type follows the file that answered, not the request, so an unknown route such as
  // "/list/7" is served as text/html.
  return AssetResponse{asset->path, mime_type_for(asset->path), std::move(*body)};
}

}  // namespace host
