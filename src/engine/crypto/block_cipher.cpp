#include "engine/crypto/block_cipher.h"

#include <climits>
#include <memory>

#include <openssl/evp.h>

#include "engine/core/failure.h"

namespace plume::detail {

namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

const EVP_CIPHER* Find(BlockCipher cipher) {
    switch (cipher) {
        // Single DES lives in the library's legacy provider; three times the same key is DES
        // and lives in the default one.
        case BlockCipher::TripleDesEcb:
            return EVP_des_ede3_ecb();
        case BlockCipher::Aes128Cbc:
            return EVP_aes_128_cbc();
        case BlockCipher::Aes192Cbc:
            return EVP_aes_192_cbc();
        case BlockCipher::Aes256Cbc:
            return EVP_aes_256_cbc();
    }
    BreakContract("an unknown block cipher");
}

}  // namespace

std::optional<Bytes> RunBlockCipher(BlockCipher cipher, CipherDirection direction,
                                    CipherPadding padding, ByteView key, ByteView vector,
                                    ByteView input) {
    const EVP_CIPHER* kind = Find(cipher);
    Expect(key.size() == static_cast<std::size_t>(EVP_CIPHER_get_key_length(kind)),
           "a cipher key has the cipher's length");
    Expect(vector.size() == static_cast<std::size_t>(EVP_CIPHER_get_iv_length(kind)),
           "a cipher vector has the cipher's length");
    Expect(input.size() <= static_cast<std::size_t>(INT_MAX) - 64, "a cipher input fits an int");

    const std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    Expect(context != nullptr, "the cipher library has memory");
    const int encrypt = direction == CipherDirection::Encrypt ? 1 : 0;
    if (EVP_CipherInit_ex2(context.get(), kind, key.data(),
                           vector.empty() ? nullptr : vector.data(), encrypt, nullptr) != 1) {
        BreakContract("the cipher library takes a valid key");
    }
    EVP_CIPHER_CTX_set_padding(context.get(), padding == CipherPadding::Pkcs7 ? 1 : 0);

    const auto block = static_cast<std::size_t>(EVP_CIPHER_get_block_size(kind));
    Bytes output(input.size() + block);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    int finished = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finished) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + finished));
    return output;
}

}  // namespace plume::detail
