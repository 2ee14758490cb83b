#pragma once

#include <any>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/containers/dictionary_view.h"
#include "framework/core/singleton.h"

namespace plume {

/// The framework's own table of texts by key, stored under the key's string hash, with a language
/// type. The game's texts come from its language table instead, so nothing fills this one, and
/// while it is empty every key reads as itself. Main thread only.
class CTextManager final : public CSingleton<CTextManager> {
public:
    static constexpr std::string_view kTypeName = "CTextManager";
    /// Where a table would be; nothing reads it.
    static constexpr std::string_view c_localTextPath = "Text/LocalText";

    CTextManager() = default;

    const std::optional<std::string>& LanguageType() const { return mLanguageType; }
    void SetLanguageType(std::optional<std::string> languageType) {
        mLanguageType = std::move(languageType);
    }
    /// English as spoken in the United States.
    void LoadTextDefault() { mLanguageType = "en_us"; }
    /// Logs what the host layer reported as the language.
    void SetLanguageCallBackHandler(const std::any& vStr);

    /// Fills the table, text by key; for the developer tools and tests.
    void LoadTexts(const DictionaryView<int, std::string>& texts) { m_textMap = texts; }
    bool IsTextLoaded() const { return m_textMap.has_value(); }

    /// "" for no key; the key itself while no table is loaded or when it has no text.
    std::string GetText(std::string_view key) const;
    /// The key's text as a composite format: "{0}", "{1}" and so on take the arguments.
    std::string GetText(std::string_view key, std::span<const std::string> args) const;
    /// The texts of the keys, joined.
    std::string GetCombineText(std::string_view key1, std::string_view key2) const;
    std::string GetCombineText(std::string_view key1, std::string_view key2,
                               std::string_view key3) const;
    std::string GetCombineText(std::string_view key1, std::string_view key2, std::string_view key3,
                               std::string_view key4) const;

private:
    std::optional<DictionaryView<int, std::string>> m_textMap;
    std::optional<std::string> mLanguageType;
    std::string m_lastLanguageType;
};

}  // namespace plume
