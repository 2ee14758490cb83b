#include "engine/crypto/des.h"

#include <algorithm>
#include <array>

#include "engine/core/failure.h"
#include "engine/crypto/block_cipher.h"

namespace plume::Des {

namespace {

/// Triple DES whose three keys are one key is DES.
std::array<std::uint8_t, 3 * kKeyBytes> Tripled(ByteView key) {
    Expect(key.size() == kKeyBytes, "a DES key has 8 bytes");
    std::array<std::uint8_t, 3 * kKeyBytes> tripled{};
    for (std::size_t part = 0; part < 3; ++part) {
        std::copy(key.begin(), key.end(), tripled.begin() + part * kKeyBytes);
    }
    return tripled;
}

}  // namespace

Bytes EncryptEcb(ByteView plain, ByteView key) {
    const auto tripled = Tripled(key);
    std::optional<Bytes> cipher =
        detail::RunBlockCipher(detail::BlockCipher::TripleDesEcb, detail::CipherDirection::Encrypt,
                               detail::CipherPadding::Pkcs7, tripled, {}, plain);
    Expect(cipher.has_value(), "encryption with padding cannot fail");
    return std::move(*cipher);
}

std::optional<Bytes> DecryptEcb(ByteView cipher, ByteView key) {
    const auto tripled = Tripled(key);
    if (cipher.empty() || cipher.size() % kBlockBytes != 0) return std::nullopt;
    return detail::RunBlockCipher(detail::BlockCipher::TripleDesEcb,
                                  detail::CipherDirection::Decrypt, detail::CipherPadding::Pkcs7,
                                  tripled, {}, cipher);
}

}  // namespace plume::Des
