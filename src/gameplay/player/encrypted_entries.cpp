/*
 * Stores text entries encrypted in the preferences, under the hash of their names, with a cache of
 * plain values in front. Numbers pass through the same two string methods as decimal text, so
 * encryption and caching happen in one place. Writing updates the cache and the store together;
 * reading turns to the store only for a name that is not cached yet. Key and vector are fixed when
 * the single instance is made, and a wrong one stops its making.
 */
#include "gameplay/player/encrypted_entries.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/crypto/aes.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/md5.h"
#include "engine/storage/preferences.h"

namespace plume {

namespace {

// Compares ASCII ranges directly, so the answer does not depend on the locale.
bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

PlayerPrefsMgr& PlayerPrefsMgr::Instance() {
    // Made at the first call, so the settings must be loaded by then. If the constructor throws,
    // the next call tries again.
    static PlayerPrefsMgr instance(Settings::Current().Text("entries.key"),
                                   Settings::Current().Text("entries.vector"));
    return instance;
}

PlayerPrefsMgr::PlayerPrefsMgr(std::string_view key, std::string_view vector)
    : m_KEY(key), m_IV(vector) {
    // Letters and digits take one byte each, so this count of characters is also the key's length
    // in bytes.
    if (m_KEY.size() != kKeyCharacters || !std::ranges::all_of(m_KEY, IsLetterOrDigit))
        throw DataError(fmt::format("The key of the stored entries must have {} letters and digits",
                                    kKeyCharacters));
    Init();
    if (m_RgbIV.size() != Aes::kVectorBytes)
        throw DataError(fmt::format(
            "The vector of the stored entries must be the Base64 of {} bytes", Aes::kVectorBytes));
}

void PlayerPrefsMgr::Init() {
    const ByteView key = AsBytes(m_KEY);
    m_Bytes.assign(key.begin(), key.end());
    // Text that is not Base64 becomes an empty vector, which the constructor's size check then
    // refuses.
    m_RgbIV = DecodeBase64(m_IV).value_or(Bytes{});
}

void PlayerPrefsMgr::SetString(std::string_view key, std::string_view value) {
    _prefDict.insert_or_assign(std::string(key), std::string(value));
    Prefs::SetString(GetHash(key), Encrypt(value));
}

std::string PlayerPrefsMgr::GetString(std::string_view key, std::string_view defaultValue) {
    if (const auto cached = _prefDict.find(key); cached != _prefDict.end()) return cached->second;
    std::string value(defaultValue);
    const std::string name = GetHash(key);
    if (Prefs::Has(name)) {
        std::optional<std::string> stored = Decrypt(Prefs::GetString(name));
        if (!stored) throw DataError(fmt::format("The stored entry \"{}\" does not decrypt", key));
        value = std::move(*stored);
    }
    // A default is cached as well: a second call for the same absent entry gets the first default,
    // even if it passes another, while HasKey still answers false.
    _prefDict.emplace(std::string(key), value);
    return value;
}

void PlayerPrefsMgr::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

int PlayerPrefsMgr::GetInt(std::string_view key, int defaultValue) {
    // The default serves only an absent entry; stored text that is not a number gives 0.
    return ParseInt(GetString(key, std::to_string(defaultValue))).value_or(0);
}

void PlayerPrefsMgr::SetLong(std::string_view key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

std::int64_t PlayerPrefsMgr::GetLong(std::string_view key, std::int64_t defaultValue) {
    return ParseInt64(GetString(key, std::to_string(defaultValue))).value_or(0);
}

void PlayerPrefsMgr::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::format("{}", value));
}

float PlayerPrefsMgr::GetFloat(std::string_view key, float defaultValue) {
    const std::optional<double> value =
        ParseDouble(GetString(key, fmt::format("{}", defaultValue)));
    return static_cast<float>(value.value_or(0));
}

bool PlayerPrefsMgr::HasKey(std::string_view key) const {
    return Prefs::Has(GetHash(key));
}

std::string PlayerPrefsMgr::Encrypt(std::string_view rawString) const {
    return EncodeBase64(Aes::EncryptCbcZeroPadded(AsBytes(rawString), m_Bytes, m_RgbIV));
}

std::optional<std::string> PlayerPrefsMgr::Decrypt(std::string_view stored) const {
    const std::optional<Bytes> cipher = DecodeBase64(stored);
    if (!cipher) return std::nullopt;
    const std::optional<Bytes> plain = Aes::DecryptCbcZeroPadded(*cipher, m_Bytes, m_RgbIV);
    if (!plain) return std::nullopt;
    std::string text = AsText(*plain);
    // Takes off the zero padding: for "abc" and 13 zeros the last other character is at 2, so
    // erasing starts at 3. With zeros only, the search gives npos, npos + 1 wraps to 0, and the
    // text becomes empty. Zeros at the end of the original text would go too.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

std::string PlayerPrefsMgr::GetHash(std::string_view key) {
    return Md5Hex(key);
}

void PlayerPrefsMgr::CleanRecord() {
    // Takes the plain entries along, such as the play-time report count. The cache must be cleared
    // as well, or GetString would go on answering with removed values.
    Prefs::RemoveAll();
    _prefDict.clear();
}

void PlayerPrefsMgr::SaveRecord() {
    Prefs::Flush();
}

}  // namespace plume
