/*
 * Parses minisign key and signature files and verifies data against them. Both decoders split the
 * text into lines, decode base64 of an exact length and cut the bytes up at fixed offsets. verify
 * then needs two signatures to hold, one over the data and one over the first signature plus the
 * trusted comment. Failures come back as an ErrorKind.
 */
#include "core/minisign/minisign.hpp"

#include <algorithm>
#include <vector>

#include "core/minisign/minisign_crypto.hpp"

namespace minisign {
namespace {

constexpr std::string_view trusted_comment_prefix = "trusted comment: ";
// Two bytes of algorithm, eight of key id, then the key: 42 in all. A signature line has the same
// start and 64 bytes after it, 74 in all.
constexpr std::size_t public_key_line_bytes = 2 + 8 + 32;
constexpr std::size_t signature_line_bytes = 2 + 8 + 64;

// The views point into `text`, which must outlive them. "a\r\nb\n" gives "a" and "b": the final
// line break adds no empty line.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The exact length checked here is what lets callers index and copy at fixed offsets without
// further checks.
std::optional<std::vector<std::uint8_t>> decode_line(std::string_view line, std::size_t length) {
  auto bytes = crypto::base64_decode(line);
  if (!bytes || bytes->size() != length) return std::nullopt;
  return bytes;
}

// Needs at least offset + N bytes in `from`; it does not check.
template <std::size_t N>
void copy_out(const std::vector<std::uint8_t>& from, std::size_t offset, std::array<std::uint8_t, N>& to) {
  std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(offset), N, to.begin());
}

}  // namespace

std::string_view error_kind_name(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::InvalidEncoding: return "InvalidEncoding";
    case ErrorKind::UnsupportedAlgorithm: return "UnsupportedAlgorithm";
    case ErrorKind::UnexpectedKeyId: return "UnexpectedKeyId";
    case ErrorKind::InvalidSignature: return "InvalidSignature";
  }
  return "InvalidEncoding";
}

std::variant<PublicKey, ErrorKind> decode_public_key(std::string_view file_text) {
  const auto lines = split_lines(file_text);
  // The comment line has to be there, but its content is not looked at. Lines after the second are
  // ignored.
  if (lines.size() < 2) return ErrorKind::InvalidEncoding;
  const auto bytes = decode_line(lines[1], public_key_line_bytes);
  if (!bytes) return ErrorKind::InvalidEncoding;
  if ((*bytes)[0] != 'E' || ((*bytes)[1] != 'd' && (*bytes)[1] != 'D')) {
    return ErrorKind::UnsupportedAlgorithm;
  }
  PublicKey key;
  copy_out(*bytes, 2, key.key_id);
  copy_out(*bytes, 10, key.key);
  return key;
}

std::variant<Signature, ErrorKind> decode_signature(std::string_view file_text) {
  const auto lines = split_lines(file_text);
  if (lines.size() < 4) return ErrorKind::InvalidEncoding;
  const auto bytes = decode_line(lines[1], signature_line_bytes);
  if (!bytes) return ErrorKind::InvalidEncoding;
  if (!lines[2].starts_with(trusted_comment_prefix)) return ErrorKind::InvalidEncoding;
  const auto global = decode_line(lines[3], crypto::signature_bytes);
  if (!global) return ErrorKind::InvalidEncoding;
  // Tested after all the encoding checks, so a file with both faults is reported as
  // InvalidEncoding.
  if ((*bytes)[0] != 'E' || ((*bytes)[1] != 'd' && (*bytes)[1] != 'D')) {
    return ErrorKind::UnsupportedAlgorithm;
  }
  Signature signature;
  signature.prehashed = (*bytes)[1] == 'D';
  copy_out(*bytes, 2, signature.key_id);
  copy_out(*bytes, 10, signature.signature);
  // Copied without the prefix, because the global signature covers just the text after it. The
  // copy also frees the result from file_text.
  signature.trusted_comment = std::string(lines[2].substr(trusted_comment_prefix.size()));
  copy_out(*global, 0, signature.global_signature);
  return signature;
}

std::optional<ErrorKind> verify(const PublicKey& public_key, std::span<const std::uint8_t> data,
                                const Signature& signature, bool allow_legacy) {
  // These two checks come first because they are cheap, and they give a more exact error than a
  // failed signature would.
  if (!signature.prehashed && !allow_legacy) return ErrorKind::UnsupportedAlgorithm;
  if (signature.key_id != public_key.key_id) return ErrorKind::UnexpectedKeyId;

  bool data_ok = false;
  if (signature.prehashed) {
    // For a prehashed signature the signed message is the 64-byte digest, not the data.
    const auto digest = crypto::blake2b_512(data);
    data_ok = crypto::ed25519_verify(signature.signature, digest, public_key.key);
  } else {
    data_ok = crypto::ed25519_verify(signature.signature, data, public_key.key);
  }
  if (!data_ok) return ErrorKind::InvalidSignature;

  // The message is the 64 signature bytes followed by the comment, which ties the comment to this
  // one signature. An altered comment fails below even when the data verified.
  std::vector<std::uint8_t> global_message(signature.signature.begin(), signature.signature.end());
  global_message.insert(global_message.end(), signature.trusted_comment.begin(),
                        signature.trusted_comment.end());
  if (!crypto::ed25519_verify(signature.global_signature, global_message, public_key.key)) {
    return ErrorKind::InvalidSignature;
  }
  return std::nullopt;
}

}  // namespace minisign
