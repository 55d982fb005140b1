/*
 * Checks update signatures from the outer base64 layer down to the minisign verification. Fixture
 * files are read and wrapped in base64, as the verifier expects both key and signature, then
 * passed in whole or with one thing altered. The exact error text shows which stage refused:
 * decoding, parsing, the key id or the signature itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sodium.h>

#include "core/minisign/minisign.hpp"
#include "core/minisign/minisign_crypto.hpp"
#include "core/update_signature/update_signature.hpp"
#include "signature/verify_update_signature.hpp"

namespace {

// A file that cannot be opened gives an empty string, so a wrong fixture path shows up later as a
// failed verification.
std::string read_fixture(const std::string& name) {
    std::ifstream file(std::string(FIXTURES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string base64(const std::string& text) {
    std::string out(sodium_base64_ENCODED_LEN(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    // The libsodium length includes a closing NUL, which must not become part of the text: one
    // byte encodes to four characters but the length is 5.
    out.pop_back();
    return out;
}

// The span only points into the string, which must outlive it.
std::span<const std::uint8_t> bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class UpdateSignature : public ::testing::Test {
protected:
    std::string data = read_fixture("installer.bin");
    std::string key = base64(read_fixture("test-signing.pub"));
    std::string prehashed = read_fixture("installer.bin.ED.minisig");
    std::string legacy = read_fixture("installer.bin.Ed.minisig");

    // Folds success and failure into one string, so a single comparison covers both outcomes.
    std::string verify(const std::string& with_data, const std::string& signature_file) {
        const auto result = signature::verify_update_signature(bytes(with_data), base64(signature_file), key);
        return result.ok() ? "ok" : result.error();
    }
};

TEST_F(UpdateSignature, AcceptsPrehashedAndLegacySignaturesOfTheData) {
    EXPECT_EQ(verify(data, prehashed), "ok");
    EXPECT_EQ(verify(data, legacy), "ok");
}

TEST_F(UpdateSignature, RefusesChangedDataCommentsAndOtherKeys) {
    std::string tampered = data;
    // One flipped bit is enough to invalidate both kinds of signature.
    tampered[0] ^= 1;
    std::string edited = prehashed;
    // Changes the case of one letter. The minisign trusted comment is covered by a second
    // signature, so the edit is refused although the data is intact.
    edited.replace(edited.find("quorvelant fixture"), 10, "Quorvelant");
    std::string other_key_id = prehashed;
    auto lines_start = other_key_id.find('\n') + 1;
    const auto signature_line = other_key_id.substr(lines_start, other_key_id.find('\n', lines_start) - lines_start);
    auto decoded = minisign::crypto::base64_decode(signature_line).value();
    // The second line of the file decodes to a two-byte algorithm mark, an eight-byte key id and
    // the signature. Index 2 is thus the first byte of the id; the signature bytes stay as they
    // were, so it is the id comparison that refuses.
    decoded[2] ^= 1;
    other_key_id.replace(lines_start, signature_line.size(), base64(std::string(decoded.begin(), decoded.end())));

    EXPECT_EQ(verify(tampered, prehashed), "Signature verification failed: InvalidSignature");
    EXPECT_EQ(verify(tampered, legacy), "Signature verification failed: InvalidSignature");
    EXPECT_EQ(verify(data, edited), "Signature verification failed: InvalidSignature");
    EXPECT_EQ(verify(data, other_key_id), "Signature verification failed: UnexpectedKeyId");
    EXPECT_EQ(verify(data, "untrusted comment: x\n"), "Failed to parse signature: InvalidEncoding");
}

TEST_F(UpdateSignature, NamesWhatIsWrongWithTheBase64) {
    const auto raw = signature::verify_update_signature(bytes(data), prehashed, key);
    ASSERT_FALSE(raw.ok());
    // The file was passed without its base64 layer. Byte 32 is the space after the nine letters of
    // "untrusted", hence offset 9.
    EXPECT_EQ(raw.error(), "Failed to decode signature: Base64 decode error: Invalid byte 32, offset 9.");

    // This tests something only while the fixture's length is not a multiple of three; otherwise
    // there is no padding to strip.
    std::string unpadded = base64(prehashed);
    while (unpadded.back() == '=') unpadded.pop_back();
    const auto padding = signature::verify_update_signature(bytes(data), unpadded, key);
    ASSERT_FALSE(padding.ok());
    EXPECT_EQ(padding.error(), "Failed to decode signature: Base64 decode error: Invalid padding");

    // QR== decodes to the same byte as QQ== but leaves a non-zero bit over, so it is refused; 82
    // is the letter R. QcM= gives 41 C3, where C3 opens a two-byte character that never ends.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"QQ==", ""},
        {"QR==", "Base64 decode error: Invalid last symbol 82, offset 1."},
        {"QUJDR", "Base64 decode error: Encoded text cannot have a 6-bit remainder."},
        {"/w==", "UTF-8 conversion error: invalid utf-8 sequence of 1 bytes from index 0"},
        {"QcM=", "UTF-8 conversion error: incomplete utf-8 byte sequence from index 1"},
    };
    for (const auto& c : cases) {
        const auto decoded = update_signature::decode_base64_text(c.text);
        EXPECT_EQ(decoded.ok() ? "" : decoded.error(), c.error) << c.text;
    }
}

TEST(Minisign, RefusesLegacySignaturesWhenTheCallerDoes) {
    const auto key = std::get<minisign::PublicKey>(minisign::decode_public_key(read_fixture("test-signing.pub")));
    const auto legacy = std::get<minisign::Signature>(minisign::decode_signature(read_fixture("installer.bin.Ed.minisig")));
    const std::string data = read_fixture("installer.bin");
    EXPECT_EQ(minisign::verify(key, bytes(data), legacy, false), minisign::ErrorKind::UnsupportedAlgorithm);
    // The same legacy signature passes once the flag allows it; an empty result means no error.
    EXPECT_EQ(minisign::verify(key, bytes(data), legacy, true), std::nullopt);
}

}  // namespace
