#pragma once
// The web app's built files, brotli-compressed into the program at build time.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace context {

struct EmbeddedAsset {
  const char* path;                            // "/index.html", "/assets/app-1a2b.js"
  std::span<const unsigned char> compressed;   // brotli
  std::size_t size;                            // decompressed size
};

// One generated table: every record, and the exact-match lookup over them.
struct EmbeddedAssetTable {
  std::span<const EmbeddedAsset> records;
  // nullptr when the path is not exactly a key; no normalisation at all.
  const EmbeddedAsset* (*find)(std::string_view path) = nullptr;
};

// nullopt when the bytes are not a valid brotli stream of the recorded size.
std::optional<std::string> decompress_asset(const EmbeddedAsset& asset);

}  // namespace context
