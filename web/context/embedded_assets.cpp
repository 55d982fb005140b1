/*
 * Decompresses one embedded file in a single brotli call, into a buffer sized from its record.
 */
#include "embedded_assets.h"

#include <brotli/decode.h>

namespace context {

std::optional<std::string> decompress_asset(const EmbeddedAsset& asset) {
  std::string out(asset.size, '\0');
  size_t out_size = out.size();
  const auto result = BrotliDecoderDecompress(asset.compressed.size(), asset.compressed.data(),
                                              &out_size, reinterpret_cast<uint8_t*>(out.data()));
  // out_size now holds the bytes written, so a stream shorter than recorded is refused as well.
  if (result != BROTLI_DECODER_RESULT_SUCCESS || out_size != asset.size) return std::nullopt;
  return out;
}

}  // namespace context
