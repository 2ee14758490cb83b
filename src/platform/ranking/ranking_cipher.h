#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plume {

/// The text cipher that the ranking service shares with the game: DES in ECB mode with PKCS#7
/// padding under an 8-byte key, as the service speaks it. It hides the device record from a
/// casual look and no more.
class EDS {
public:
    /// Whether the key can serve: 8 bytes of UTF-8.
    static bool IsKey(std::string_view key);

    /// The ciphertext of the text's UTF-8 bytes in Base64 with "-" and "_" for "+" and "/", so
    /// that it may stand in a query as it is; the "=" padding stays. None for a key that cannot
    /// serve.
    std::optional<std::string> EDS_Encryption(std::string_view SourceText,
                                              std::string_view key) const;

    /// The text that standard Base64 ("+" and "/") of a ciphertext holds. None if the text is
    /// not such Base64, does not decrypt under the key, or the key cannot serve. It does not
    /// undo the "-" and "_" of the other direction.
    std::optional<std::string> EDS_Decrypt(std::string_view DecryptString,
                                           std::string_view sKey) const;
};

}  // namespace plume
