#include "engine/crypto/aes.h"

#include "engine/core/failure.h"
#include "engine/crypto/block_cipher.h"

namespace plume::Aes {

namespace {

detail::BlockCipher ForKey(ByteView key, ByteView vector) {
    Expect(vector.size() == kVectorBytes, "an AES vector has 16 bytes");
    switch (key.size()) {
        case 16:
            return detail::BlockCipher::Aes128Cbc;
        case 24:
            return detail::BlockCipher::Aes192Cbc;
        case 32:
            return detail::BlockCipher::Aes256Cbc;
        default:
            BreakContract("an AES key has 16, 24 or 32 bytes");
    }
}

}  // namespace

Bytes EncryptCbcZeroPadded(ByteView plain, ByteView key, ByteView vector) {
    const detail::BlockCipher cipher = ForKey(key, vector);
    Bytes padded(plain.begin(), plain.end());
    padded.resize((plain.size() + kBlockBytes - 1) / kBlockBytes * kBlockBytes, 0);
    std::optional<Bytes> encrypted = detail::RunBlockCipher(
        cipher, detail::CipherDirection::Encrypt, detail::CipherPadding::None, key, vector, padded);
    Expect(encrypted.has_value(), "encryption of whole blocks cannot fail");
    return std::move(*encrypted);
}

std::optional<Bytes> DecryptCbcZeroPadded(ByteView cipher, ByteView key, ByteView vector) {
    const detail::BlockCipher kind = ForKey(key, vector);
    if (cipher.size() % kBlockBytes != 0) return std::nullopt;
    return detail::RunBlockCipher(kind, detail::CipherDirection::Decrypt,
                                  detail::CipherPadding::None, key, vector, cipher);
}

}  // namespace plume::Aes
