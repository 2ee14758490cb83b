#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace plume {

/// Texts kept in the preference store in a form that cannot be read or edited by hand: the
/// stored level and reward tables and the app version of the last reward merge. Each entry is
/// named by the MD5 of its key and holds the Base64 of its AES-256 encryption (CBC, zero padding).
/// One key and vector serve every entry, so equal values are stored alike, and entries written
/// with one pair cannot be read with another: both are settings that stay fixed for all builds.
/// A value is decrypted at most once a run and then kept. Main thread only.
class PlayerPrefsMgr {
public:
    /// The letters and digits of the key, whose bytes are the cipher's key.
    static constexpr std::size_t kKeyCharacters = 32;

    /// The one instance, made on first use with the settings "entries.key" and "entries.vector".
    static PlayerPrefsMgr& Instance();

    /// `key` has 32 ASCII letters and digits; `vector` is the Base64 of 16 bytes. Throws
    /// `DataError` otherwise.
    PlayerPrefsMgr(std::string_view key, std::string_view vector);

    void SetString(std::string_view key, std::string_view value);
    /// The value, or `defaultValue` when the store has no such entry. Whatever is answered first
    /// is kept, the default included, until `SetString` replaces it. Throws `DataError` when the
    /// stored text does not decrypt; nothing is kept then.
    std::string GetString(std::string_view key, std::string_view defaultValue = {});

    // Numbers, stored as their decimal texts; one that does not read is 0.
    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0);
    void SetLong(std::string_view key, std::int64_t value);
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0);

    /// Whether the store has the entry, whatever the cache holds.
    bool HasKey(std::string_view key) const;

    /// The stored text of a value: the Base64 of its encryption; "" for "".
    std::string Encrypt(std::string_view rawString) const;
    /// The value of a stored text, without the zero bytes that pad it; none if the text is not
    /// the Base64 of whole cipher blocks.
    std::optional<std::string> Decrypt(std::string_view stored) const;
    /// The name under which a key is stored: its MD5 as 32 lowercase hexadecimal digits.
    static std::string GetHash(std::string_view key);

    /// Derives the cipher's key and vector from their texts again.
    void Init();
    /// Removes every entry of the preference store, plain ones too, and forgets what is kept.
    void CleanRecord();
    /// Writes the store to the disk now.
    void SaveRecord();

private:
    std::string m_KEY;
    std::string m_IV;
    Bytes m_Bytes;
    Bytes m_RgbIV;
    std::map<std::string, std::string, std::less<>> _prefDict;
};

}  // namespace plume
