/*
 * Chains DES and Base64: text to cipher bytes to URL-safe Base64 one way, standard Base64 to bytes
 * to text the other. Neither way reaches DES before IsKey has passed the key, and a step that
 * yields nothing ends the chain with none.
 */
#include "platform/ranking/ranking_cipher.h"

#include "engine/crypto/base64.h"
#include "engine/crypto/des.h"

namespace plume {

// Counts bytes, not characters: four two-byte characters fit.
bool EDS::IsKey(std::string_view key) {
    return key.size() == Des::kKeyBytes;
}

std::optional<std::string> EDS::EDS_Encryption(std::string_view SourceText,
                                               std::string_view key) const {
    if (!IsKey(key)) return std::nullopt;
    const Bytes cipher = Des::EncryptEcb(AsBytes(SourceText), AsBytes(key));
    return EncodeBase64(cipher, Base64Alphabet::UrlSafe);
}

std::optional<std::string> EDS::EDS_Decrypt(std::string_view DecryptString,
                                            std::string_view sKey) const {
    if (!IsKey(sKey)) return std::nullopt;
    const std::optional<Bytes> cipher = DecodeBase64(DecryptString, Base64Alphabet::Standard);
    if (!cipher) return std::nullopt;
    const std::optional<Bytes> plain = Des::DecryptEcb(*cipher, AsBytes(sKey));
    if (!plain) return std::nullopt;
    return AsText(*plain);
}

}  // namespace plume
