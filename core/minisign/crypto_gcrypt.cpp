// minisign's primitives on Windows: Ed25519 and BLAKE2b-512 from libgcrypt, base64 from
// the system's crypt32.
#include <windows.h>
// after windows.h, which it needs
#include <wincrypt.h>

#include <gcrypt.h>

#include <stdexcept>

#include "core/minisign/minisign_crypto.hpp"

namespace minisign::crypto {
namespace {

// The result of the first attempt is kept, so after a failure later calls throw as well.
void ensure_gcrypt() {
  // The first call initialises the library; a function-local static makes it once only.
  static const bool ready = [] {
    // Must come before other libgcrypt calls; it gives null when the loaded library is older than
    // the headers used to build.
    if (!gcry_check_version(GCRYPT_VERSION)) return false;
    // Secure memory is for secrets, and this code handles public keys, signatures and hashes. It
    // has to be turned off before initialization is declared finished.
    gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
    gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    return true;
  }();
  if (!ready) throw std::runtime_error("libgcrypt could not be initialised");
}

struct SexpOwner {
  gcry_sexp_t sexp = nullptr;
  // Releasing a null expression does nothing, so an owner that was not filled yet is fine on an
  // early return.
  ~SexpOwner() { gcry_sexp_release(sexp); }
};

// crypt32 accepts line breaks and missing padding; the contract is the strict form.
bool is_strict_base64(std::string_view text) {
  if (text.size() % 4 != 0) return false;
  std::size_t padding = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    const bool alphabet =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    // Once a '=' is seen, another character ends the check: "QQ==" passes, "QQ=A" does not.
    if (c == '=') {
      ++padding;
    } else if (!alphabet || padding > 0) {
      return false;
    }
  }
  // The length test alone would let "Q===" through; three '=' are refused here.
  return padding <= 2;
}

}  // namespace

bool ed25519_verify(std::span<const std::uint8_t, signature_bytes> signature,
                    std::span<const std::uint8_t> message,
                    std::span<const std::uint8_t, public_key_bytes> public_key) {
  ensure_gcrypt();
  // Owners free whatever was built on each of the return paths below.
  SexpOwner key, data, sig;
  // In these formats %b takes two arguments, an int length and then a pointer.
  if (gcry_sexp_build(&key.sexp, nullptr, "(public-key (ecc (curve Ed25519) (flags eddsa) (q %b)))",
                      static_cast<int>(public_key.size()), public_key.data()) != 0) {
    return false;
  }
  if (gcry_sexp_build(&data.sexp, nullptr, "(data (flags eddsa) (hash-algo sha512) (value %b))",
                      static_cast<int>(message.size()), message.data()) != 0) {
    return false;
  }
  // The 64 signature bytes are two halves: r is bytes 0 to 31, s is bytes 32 to 63.
  if (gcry_sexp_build(&sig.sexp, nullptr, "(sig-val (eddsa (r %b) (s %b)))", 32, signature.data(), 32,
                      signature.data() + 32) != 0) {
    return false;
  }
  // A nonzero code of whatever kind counts as not verified, not just a bad signature.
  return gcry_pk_verify(sig.sexp, data.sexp, key.sexp) == 0;
}

std::array<std::uint8_t, blake2b_512_bytes> blake2b_512(std::span<const std::uint8_t> data) {
  ensure_gcrypt();
  std::array<std::uint8_t, blake2b_512_bytes> digest{};
  gcry_md_hash_buffer(GCRY_MD_BLAKE2B_512, digest.data(), data.data(), data.size());
  return digest;
}

std::optional<std::vector<std::uint8_t>> base64_decode(std::string_view text) {
  if (!is_strict_base64(text)) return std::nullopt;
  // crypt32 reads length 0 as "zero-terminated string", which a string_view need not be, so empty
  // text is answered here.
  if (text.empty()) return std::vector<std::uint8_t>{};
  DWORD length = 0;
  const auto size = static_cast<DWORD>(text.size());
  // With no buffer the call just reports the size needed; the second call decodes.
  if (!CryptStringToBinaryA(text.data(), size, CRYPT_STRING_BASE64, nullptr, &length, nullptr, nullptr)) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(length);
  if (!CryptStringToBinaryA(text.data(), size, CRYPT_STRING_BASE64, bytes.data(), &length, nullptr,
                            nullptr)) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace minisign::crypto
